#include "game/scene/MatchStartData.h"

#include <string>

#include "game/assembly/DetailsAsset.h"
#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"
#include "game/scene/DetailKindsTable.h"

namespace Velkor {

namespace {

constexpr float kMostDistance = 1000.0f;  // world units from the battle's centre
constexpr size_t kMostMachines = 1000;
constexpr int kMostSmallEnemies = 16;

// The machine files named by list `name`, each read from the enemies' folder.
std::vector<EnemyMachineDefinition> Machines(const AssetReader& reader, std::string_view name,
                                             const std::filesystem::path& assetsFolder) {
    if (!reader.Has(name) || !reader.Node().at(std::string(name)).is_array())
        reader.Fail(name, "expected a list of machine files");
    const nlohmann::json& files = reader.Node().at(std::string(name));
    if (files.size() > kMostMachines)
        reader.Fail(name, "has more than " + std::to_string(kMostMachines) + " machines");
    std::vector<EnemyMachineDefinition> machines;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string field = std::string(name) + "[" + std::to_string(i) + "]";
        if (!files[i].is_string() || files[i].get<std::string>().empty())
            reader.Fail(field, "expected a machine file name");
        const std::string file =
            std::string(MatchStartData::kFolder) + "/" + files[i].get<std::string>();
        // A file that cannot be read is this list's fault: the message names the entry.
        AssetResult<std::string> text = AssetLoader::ReadText(assetsFolder / file, file);
        if (!text) reader.Fail(field, "names \"" + file + "\", which " + text.Error().Problem());
        machines.push_back(
            DetailsAsset::ParseEnemy(text.Value(), file, DetailKindsTable::Standard())
                .ValueOrThrow());
    }
    return machines;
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
    v.decor = reader.Enum<MatchStartData::Decor>(
        "decor",
        {{"clouds", MatchStartData::Decor::Clouds}, {"hills", MatchStartData::Decor::Hills}});
    v.decorColor = AssetValues::HexColor(reader, "decorColor");
    return v;
}

void ReadVariants(MatchStartData& data, const std::filesystem::path& assetsFolder) {
    const nlohmann::json json =
        AssetLoader::ReadJson(assetsFolder / MatchStartData::kVariantsFile).ValueOrThrow();
    const AssetReader reader(json, MatchStartData::kVariantsFile);
    data.useLoadingHere = reader.Bool("useLoadingHere", data.useLoadingHere);
    for (const AssetReader& variant : reader.Items("variants")) {
        data.variants.push_back(ReadVariant(variant));
        for (size_t i = 0; i + 1 < data.variants.size(); ++i) {
            if (data.variants[i].name == data.variants.back().name)
                variant.Fail("name", "\"" + data.variants.back().name + "\" is already a look");
        }
    }
    // Levels alternate between the first two looks unless one is fixed.
    const int looks = static_cast<int>(data.variants.size());
    if (!data.useLoadingHere && looks < 2) reader.Fail("variants", "needs two looks");
    if (looks < 1) reader.Fail("variants", "needs a look");
    data.loadingMaterialIndex = reader.Int("loadingMaterialIndex", 0, 0, looks - 1);
    const AssetReader ground = reader.Child("ground");
    data.groundCentre = AssetValues::Vector3(ground, "centre", kMostDistance);
    data.groundSize = AssetValues::PositiveVector3(ground, "size", kMostDistance);
    reader.RejectUnknownFields();
}

}  // namespace

MatchStartData MatchStartData::Load(const std::filesystem::path& assetsFolder) {
    const nlohmann::json json = AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow();
    const AssetReader reader(json, kFile);
    MatchStartData data;
    data.enemiePrefabs = Machines(reader, "enemiePrefabs", assetsFolder);
    if (data.enemiePrefabs.empty()) reader.Fail("enemiePrefabs", "needs at least one machine");
    data.smallEnemiesPrefabs = Machines(reader, "smallEnemiesPrefabs", assetsFolder);
    data.spawnEnemiePoint = AssetValues::Vector2(reader, "spawnEnemiePoint", kMostDistance);
    data.smallEnemiesPoints = AssetValues::Vector2List(reader, "smallEnemiesPoints", kMostDistance,
                                                       static_cast<size_t>(kMostSmallEnemies));
    reader.RejectUnknownFields();
    ReadVariants(data, assetsFolder);
    return data;
}

}  // namespace Velkor
