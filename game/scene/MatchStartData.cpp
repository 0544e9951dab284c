/*
 * Reads what a match starts with from two JSON files: one lists the enemy machine files and the
 * spawn points, the other describes the looks with their sky, fog, ground and decor. Load handles
 * both in that order, while ParseVariants runs only the second step on text it is given and adds
 * to existing data. Values are checked as they are read, and a bad one is reported under its own
 * field by throwing. Optional fields fall back to the defaults of the structs being filled.
 */
#include "game/scene/MatchStartData.h"

#include <string>

#include "game/assembly/DetailsAsset.h"
#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"
#include "game/scene/DetailKindsTable.h"
#include "game/scene/EnvironmentDecorBuilder.h"

namespace Velkor {

namespace {

constexpr float kMostDistance = 1000.0f;  // world units from the battle's centre
constexpr size_t kMostMachines = 1000;
constexpr int kMostSmallEnemies = 16;
// Bounds of a look's decor: generous for designers, small enough that a typo cannot build a
// scene the renderer chokes on.
constexpr size_t kMostDecorKinds = 16;
// Counts the pieces of one decor entry; with 16 entries a look can reach 32000.
constexpr int kMostDecorPieces = 2000;
constexpr float kMostDecorSize = 200.0f;
constexpr float kMostDecorSpeed = 100.0f;
constexpr float kMostDecorPeriod = 600.0f;
constexpr float kNearestDecor = -50.0f;  // in front of the fight, still on the ground's width

// The machine files named by list `name`, each read from the enemies' folder.
std::vector<EnemyMachineDefinition> Machines(const AssetReader& reader, std::string_view name,
                                             const std::filesystem::path& assetsFolder) {
    // Has guards at(), which would otherwise throw the JSON library's error without the field's
    // name.
    if (!reader.Has(name) || !reader.Node().at(std::string(name)).is_array())
        reader.Fail(name, "expected a list of machine files");
    const nlohmann::json& files = reader.Node().at(std::string(name));
    if (files.size() > kMostMachines)
        reader.Fail(name, "has more than " + std::to_string(kMostMachines) + " machines");
    std::vector<EnemyMachineDefinition> machines;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string field = std::string(name) + "[" + std::to_string(i) + "]";
        // An empty name would resolve to the folder itself, so it is refused along with entries
        // that are not strings.
        if (!files[i].is_string() || files[i].get<std::string>().empty())
            reader.Fail(field, "expected a machine file name");
        const std::string file =
            std::string(MatchStartData::kFolder) + "/" + files[i].get<std::string>();
        // A file that cannot be read is this list's fault: the message names the entry.
        AssetResult<std::string> text = AssetLoader::ReadText(assetsFolder / file, file);
        // Only a failed read is blamed on the list entry. Once the text is there, a mistake inside
        // it is reported by ParseEnemy under the machine file's own name.
        if (!text) reader.Fail(field, "names \"" + file + "\", which " + text.Error().Problem());
        // File order is kept, because templates and level plans refer to machines by position.
        machines.push_back(
            DetailsAsset::ParseEnemy(text.Value(), file, DetailKindsTable::Standard())
                .ValueOrThrow());
    }
    return machines;
}

// A [lowest, highest] pair within [min, max].
glm::vec2 Range(const AssetReader& reader, std::string_view name, glm::vec2 fallback, float min,
                float max) {
    // The pair is first read with the wide common limit, then held to the caller's narrower one.
    const glm::vec2 range = AssetValues::Vector2(reader, name, fallback, kMostDistance);
    // Only the low end is tested against min and the high end against max; the order test below
    // covers the rest. For sizes of 0.01 to 200, [5, 300] fails here, while [300, 5] gets past and
    // fails on the next line. Equal values are allowed.
    if (range.x < min || range.y > max) reader.FailRange(name, min, max);
    if (range.x > range.y) reader.Fail(name, "the first value must not be above the second");
    return range;
}

std::string DecorKind(const AssetReader& reader) {
    const std::string kind = reader.String("kind");
    std::string choices;
    // The choices are collected while searching and matter only if no kind matches.
    for (const std::string_view known : EnvironmentDecorBuilder::Kinds()) {
        if (known == kind) return kind;
        choices += (choices.empty() ? "" : ", ") + std::string(known);
    }
    // Fail has to throw, as there is no value to return.
    reader.Fail("kind", "\"" + kind + "\" is not one of: " + choices);
}

// Each optional field passes its current value as the fallback, so the defaults live in
// MatchStartData::Decor alone. Kind and colour have no fallback.
MatchStartData::Decor ReadDecor(const AssetReader& reader) {
    MatchStartData::Decor d;
    d.kind = DecorKind(reader);
    d.color = AssetValues::HexColor(reader, "color");
    d.count = reader.Int("count", d.count, 1, kMostDecorPieces);
    // The lower bound above zero keeps a piece from having no size at all.
    d.size = Range(reader, "size", d.size, 0.01f, kMostDecorSize);
    d.flatness = AssetValues::Positive(reader, "flatness", d.flatness, 100.0f);
    d.height = Range(reader, "height", d.height, -kMostDistance, kMostDistance);
    d.depth = Range(reader, "depth", d.depth, kNearestDecor, kMostDistance);
    d.across = Range(reader, "across", d.across, -kMostDistance, kMostDistance);
    d.velocity = AssetValues::Vector3(reader, "velocity", d.velocity, kMostDecorSpeed);
    d.period = reader.Float("period", d.period, 0.0f, kMostDecorPeriod);
    d.amplitude = reader.Float("amplitude", d.amplitude, 0.0f, kMostDecorSize);
    d.follow = reader.Float("follow", d.follow, 0.0f, 1.0f);
    return d;
}

MatchStartData::Variant ReadVariant(const AssetReader& reader) {
    MatchStartData::Variant v;
    v.name = reader.String("name");
    const AssetReader sky = reader.Child("sky");
    v.skyTop = AssetValues::HexColor(sky, "top");
    v.skyHorizon = AssetValues::HexColor(sky, "horizon");
    v.skyBottom = AssetValues::HexColor(sky, "bottom");
    v.fogColor = AssetValues::HexColor(reader, "fogColor");
    v.fogDensity = AssetValues::Number(reader, "fogDensity", 0.0f, 1.0f);
    v.groundColor = AssetValues::HexColor(reader, "groundColor");
    const std::vector<AssetReader> decor = reader.Items("decor");
    // Checked before any entry is read, so an overlong list fails at once.
    if (decor.size() > kMostDecorKinds)
        reader.Fail("decor", "has more than " + std::to_string(kMostDecorKinds) + " entries");
    for (const AssetReader& entry : decor) v.decor.push_back(ReadDecor(entry));
    return v;
}

void ReadVariants(MatchStartData& data, const nlohmann::json& json) {
    const AssetReader reader(json, MatchStartData::kVariantsFile);
    data.useLoadingHere = reader.Bool("useLoadingHere", data.useLoadingHere);
    for (const AssetReader& variant : reader.Items("variants")) {
        data.variants.push_back(ReadVariant(variant));
        // The new look is already in the list, so the loop stops one short of it: the third look
        // is compared with entries 0 and 1. Names must be unique because levels choose a look by
        // name and the first match would hide the others.
        for (size_t i = 0; i + 1 < data.variants.size(); ++i) {
            if (data.variants[i].name == data.variants.back().name)
                variant.Fail("name", "\"" + data.variants.back().name + "\" is already a look");
        }
    }
    // Levels alternate between the first two looks unless one is fixed.
    const int looks = static_cast<int>(data.variants.size());
    if (!data.useLoadingHere && looks < 2) reader.Fail("variants", "needs two looks");
    // Reached with no looks only when useLoadingHere is set. It must come before the index below,
    // whose upper limit would otherwise be -1.
    if (looks < 1) reader.Fail("variants", "needs a look");
    // The index is checked even when useLoadingHere is off; left out, it is 0, the first look.
    data.loadingMaterialIndex = reader.Int("loadingMaterialIndex", 0, 0, looks - 1);
    const AssetReader ground = reader.Child("ground");
    data.groundCentre = AssetValues::Vector3(ground, "centre", kMostDistance);
    // Unlike the centre, which may be negative, each side of the ground must be positive.
    data.groundSize = AssetValues::PositiveVector3(ground, "size", kMostDistance);
    reader.RejectUnknownFields();
}

}  // namespace

MatchStartData MatchStartData::Load(const std::filesystem::path& assetsFolder) {
    const nlohmann::json json = AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow();
    const AssetReader reader(json, kFile);
    MatchStartData data;
    data.enemiePrefabs = Machines(reader, "enemiePrefabs", assetsFolder);
    // A match needs a main enemy, but the list of small ones may be empty.
    if (data.enemiePrefabs.empty()) reader.Fail("enemiePrefabs", "needs at least one machine");
    data.smallEnemiesPrefabs = Machines(reader, "smallEnemiesPrefabs", assetsFolder);
    data.spawnEnemiePoint = AssetValues::Vector2(reader, "spawnEnemiePoint", kMostDistance);
    data.smallEnemiesPoints = AssetValues::Vector2List(reader, "smallEnemiesPoints", kMostDistance,
                                                       static_cast<size_t>(kMostSmallEnemies));
    reader.RejectUnknownFields();
    // The parsed JSON is a temporary that ends with this statement, so ReadVariants must copy what
    // it keeps.
    ReadVariants(data, AssetLoader::ReadJson(assetsFolder / kVariantsFile).ValueOrThrow());
    return data;
}

// Looks are appended to those already in `data`, which therefore count for the duplicate check and
// the index limit. Errors name kVariantsFile even though the text is passed in.
void MatchStartData::ParseVariants(std::string_view text, MatchStartData& data) {
    ReadVariants(data, AssetLoader::ParseJson(text, kVariantsFile).ValueOrThrow());
}

}  // namespace Velkor
