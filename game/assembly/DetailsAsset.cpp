/*
 * Turns the JSON for details, level sets and enemy machines into checked definitions, or into an
 * AssetError at the first problem. Each Read and Parse pair differs only in whether the text comes
 * from a file or from memory; both pass through FromDocument to the same reading function. Order
 * matters: kinds must be registered before details or enemies are read, and details must be read
 * before levels, which refer to them by name. CheckEnemyMounting comes last, since it compares
 * levels, details and an enemy with one another.
 */
#include "game/assembly/DetailsAsset.h"

#include <algorithm>
#include <map>

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {
using Json = nlohmann::json;

// Ranges of sane values, far beyond what a level needs.
constexpr float kMostDetailSize = 10.0f;  // in ball sizes
constexpr size_t kMostLevels = 1000;
constexpr float kMostEnemyDistance = 1000.0f;  // world units from the battle's centre
// Limits the pilot's place as well as the hull's balls and the mounting points.
constexpr float kMostMachineReach = 100.0f;    // ball sizes from the machine's root
constexpr size_t kMostEnemyBalls = 500;
// Counted for each kind's list separately, not for the machine as a whole.
constexpr size_t kMostMountingPoints = 50;

// Runs `read` on the document of `file`, turning a reader's error into the result.
template <class T, class Read>
AssetResult<T> FromDocument(AssetResult<Json> document, const std::string& file, Read&& read) {
    // A document that could not be loaded or parsed hands its own error on, and `read` is not run.
    if (!document) return document.Error();
    try {
        const AssetReader root(document.Value(), file);
        T value = read(root);
        // Has to follow `read`: the reader is given no list of fields, so it can tell the known
        // ones only by what was asked of it. A misspelt optional field thus becomes an error
        // instead of quietly leaving the default in place.
        root.RejectUnknownFields();
        return value;
    } catch (const AssetError& error) {
        // Only AssetError becomes a result; any other exception passes through to the caller. The
        // readers below therefore test a JSON node before they access it.
        return error;
    }
}

float ReadTuning(const AssetReader& reader, const DetailTuningField& field) {
    // An open lower end at 0 is the same as "positive", which has its own helper; other open ends
    // are tested after the read.
    if (field.aboveLow && field.low == 0.0f)
        return AssetValues::Positive(reader, field.name, field.value, field.high);
    const float value = reader.Float(field.name, field.value, field.low, field.high);
    // The range given to Float includes its low end, so an open end needs this extra test. With
    // low at 0.5, a value of 0.5 is refused here. The kind's own default goes through the same
    // test when the data leaves the field out.
    if (field.aboveLow && value <= field.low)
        reader.Fail(field.name, "must be above " + std::to_string(field.low));
    return value;
}

DetailDefinition ReadDetail(const AssetReader& reader, const DetailKinds& kinds) {
    DetailDefinition detail;
    detail.name = reader.String("name");
    const std::string kind = reader.String("kind");
    detail.kind = kinds.Find(kind);
    // Fail does not return: it throws the AssetError that FromDocument catches. The code below
    // relies on that when it uses detail.kind without another test.
    if (!detail.kind)
        reader.Fail("kind",
                    "\"" + kind + "\" is not a kind of detail (one of: " + kinds.Names() + ")");
    // The label falls back to the name, which is why the name is read first.
    detail.label = reader.String("label", detail.name);
    detail.size = AssetValues::Positive(reader, "size", detail.size, kMostDetailSize);
    // Every field of the kind is stored, defaults included, so a definition read here finds each
    // of them in its own map.
    for (const DetailTuningField& field : detail.kind->tuning)
        detail.tuning[field.name] = ReadTuning(reader, field);
    // Runs last because it compares fields with each other and needs all of them filled in.
    if (detail.kind->check) detail.kind->check(reader, detail);
    return detail;
}

std::vector<DetailDefinition> ReadDetailList(const AssetReader& root, const DetailKinds& kinds) {
    std::vector<DetailDefinition> details;
    const std::vector<AssetReader> items = root.Items("details");
    for (size_t i = 0; i < items.size(); ++i) {
        DetailDefinition detail = ReadDetail(items[i], kinds);
        // Only the details accepted so far are searched, so of two entries named "Gun" the second
        // is the one reported.
        const bool taken = std::any_of(details.begin(), details.end(),
                                       [&](const auto& d) { return d.name == detail.name; });
        if (taken) items[i].Fail("name", "\"" + detail.name + "\" is already a detail");
        details.push_back(std::move(detail));
    }
    if (details.empty()) root.Fail("details", "needs at least one detail");
    return details;
}

std::string KnownNames(const std::vector<DetailDefinition>& details) {
    std::string names;
    for (const auto& d : details) names += (names.empty() ? "" : ", ") + d.name;
    return names;
}

DetailsAsset::LevelSet ReadSet(const AssetReader& reader,
                               const std::vector<DetailDefinition>& details) {
    // Has is asked first because at() throws the JSON library's own exception for a missing key,
    // which FromDocument does not catch.
    if (!reader.Has("itemsPrefabs") || !reader.Node().at("itemsPrefabs").is_array())
        reader.Fail("itemsPrefabs", "expected a list of detail names");
    const Json& names = reader.Node().at("itemsPrefabs");
    if (names.empty() || names.size() > DetailsAsset::kMaxDetailsPerLevel)
        reader.Fail("itemsPrefabs",
                    "needs 1 to " + std::to_string(DetailsAsset::kMaxDetailsPerLevel) + " details");
    DetailsAsset::LevelSet set;
    // The name is optional here; LevelSetsOf compares only sets that have one.
    set.name = reader.String("name", "");
    for (size_t j = 0; j < names.size(); ++j) {
        // The index becomes part of the field name, so an error points at the exact entry, such as
        // itemsPrefabs[2].
        const std::string field = "itemsPrefabs[" + std::to_string(j) + "]";
        if (!names[j].is_string()) reader.Fail(field, "expected a detail name");
        const std::string name = names[j].get<std::string>();
        const bool known = std::any_of(details.begin(), details.end(),
                                       [&](const auto& d) { return d.name == name; });
        if (!known)
            reader.Fail(field,
                        "\"" + name + "\" is not a detail (one of: " + KnownNames(details) + ")");
        // A name may appear more than once in a set; CheckEnemyMounting counts each appearance.
        set.itemsPrefabs.push_back(name);
    }
    return set;
}

// An optional list of points of the machine, empty when missing.
std::vector<glm::vec2> Points(const AssetReader& reader, std::string_view name, size_t most) {
    if (!reader.Has(name)) return {};
    return AssetValues::Vector2List(reader, name, kMostMachineReach, most);
}

// Reads the level list against the known details.
auto LevelSetsOf(const std::vector<DetailDefinition>& details) {
    // The returned lambda refers to `details` without copying it, so the list must outlive the
    // lambda. ReadLevels and ParseLevels use it up within a single call.
    return [&details](const AssetReader& root) {
        DetailsAsset::LevelSets sets;
        for (const AssetReader& level : root.Items("itemsPrefabsVariations")) {
            DetailsAsset::LevelSet set = ReadSet(level, details);
            // Unnamed sets are left out of the comparison, so any number of levels may go without
            // a name.
            const bool taken =
                !set.name.empty() && std::any_of(sets.begin(), sets.end(), [&](const auto& other) {
                    return other.name == set.name;
                });
            if (taken) level.Fail("name", "\"" + set.name + "\" is already a detail set");
            sets.push_back(std::move(set));
        }
        if (sets.empty()) root.Fail("itemsPrefabsVariations", "needs at least one level");
        if (sets.size() > kMostLevels)
            root.Fail("itemsPrefabsVariations",
                      "has more than " + std::to_string(kMostLevels) + " levels");
        return sets;
    };
}

// A ball no other ball touches would hang alone in the air, welded to nothing: a slip of the
// designer's hand. Balls one ball size apart touch (with a little slack for rounding).
void CheckHullIsWhole(const AssetReader& root, const EnemyMachineDefinition& enemy) {
    // Neighbours one ball size apart pass with 0.2 to spare, while two balls that meet only across
    // a grid's diagonal are about 1.41 apart and do not count as touching.
    constexpr float kTouching = 1.2f;  // ball sizes between centres
    // A hull of a single ball has no neighbour to touch and is accepted.
    if (enemy.balls.size() < 2) return;
    for (size_t i = 0; i < enemy.balls.size(); ++i) {
        bool touches = false;
        // Without j != i every ball would touch itself at distance 0. The search stops at the
        // first neighbour; with at most 500 balls the worst case stays below 250,000 distances.
        for (size_t j = 0; j < enemy.balls.size() && !touches; ++j)
            touches = j != i && glm::distance(enemy.balls[j], enemy.balls[i]) <= kTouching;
        if (!touches)
            root.Fail("balls[" + std::to_string(i) + "]", "touches no other ball of the hull");
    }
}

EnemyMachineDefinition ReadEnemyMachine(const AssetReader& root, const DetailKinds& kinds) {
    EnemyMachineDefinition enemy;
    enemy.name = AssetValues::Name(root, "name");
    enemy.position = AssetValues::Vector2(root, "position", glm::vec2(0.0f), kMostEnemyDistance);
    enemy.balls = Points(root, "balls", kMostEnemyBalls);
    if (enemy.balls.empty()) root.Fail("balls", "needs at least one ball");
    // The field names come from the registered kinds, so a new kind's list of places is read with
    // no change here.
    for (const DetailKinds::KindRef& kind : kinds.All()) {
        std::vector<glm::vec2> points = Points(root, kind->machineField, kMostMountingPoints);
        // A missing list and an empty one are alike: the kind gets no entry. Otherwise `mounted`
        // decides whether the places become mounting points or stands.
        if (points.empty()) continue;
        (kind->mounted ? enemy.mountingPoints : enemy.stands)
            .push_back({kind->name, std::move(points)});
    }
    // No fallback is passed for the pilot, unlike the machine's position, which defaults to the
    // origin.
    enemy.pilot = AssetValues::Vector2(root, "pilot", kMostMachineReach);
    // Comes after the ball list has been read and found not empty.
    CheckHullIsWhole(root, enemy);
    return enemy;
}
// The caller gives the plural form: 3 and "mounting points" make "3 mounting points".
std::string Count(size_t n, const char* what) { return std::to_string(n) + " " + what; }
}  // namespace

// Returns the first level that asks for more mounted details of a kind than the enemy has points
// for, or nothing when every level fits. A set listing "Gun" twice against a machine with one gun
// point counts 2 against 1 and yields an error for that level.
std::optional<AssetError> DetailsAsset::CheckEnemyMounting(
    const LevelSets& levels, const std::string& levelsFile,
    const std::vector<DetailDefinition>& details, const EnemyMachineDefinition& enemy) {
    for (size_t i = 0; i < levels.size(); ++i) {
        // Begun afresh for each level, as the levels' needs do not add up.
        std::map<std::string, size_t> counts;  // of each mounted kind in the set
        for (const std::string& name : levels[i].itemsPrefabs) {
            const auto it = std::find_if(details.begin(), details.end(),
                                         [&](const auto& d) { return d.name == name; });
            // Names not found among the details are skipped, and so are kinds that use stands,
            // which need no mounting point.
            if (it != details.end() && it->kind && it->kind->mounted) ++counts[it->kind->name];
        }
        for (const auto& [kind, count] : counts) {
            const size_t points =
                EnemyMachineDefinition::PointsOf(enemy.mountingPoints, kind).size();
            // Spare points are fine; only a shortage is an error.
            if (count <= points) continue;
            return AssetError(levelsFile,
                              "itemsPrefabsVariations[" + std::to_string(i) + "].itemsPrefabs",
                              Count(count, "details of kind") + " " + kind + ", but " + enemy.name +
                                  " has " + Count(points, "mounting points") + " for them");
        }
    }
    return std::nullopt;
}

AssetResult<std::vector<DetailDefinition>> DetailsAsset::ReadDetails(
    const std::filesystem::path& file, const DetailKinds& kinds) {
    // generic_string writes the path with forward slashes on every platform, so error texts do not
    // differ between them.
    return FromDocument<std::vector<DetailDefinition>>(
        AssetLoader::ReadJson(file), file.generic_string(),
        [&kinds](const AssetReader& root) { return ReadDetailList(root, kinds); });
}

AssetResult<std::vector<DetailDefinition>> DetailsAsset::ParseDetails(std::string_view text,
                                                                      const std::string& fileName,
                                                                      const DetailKinds& kinds) {
    // Here the file name is only a label for the text; no file is opened.
    return FromDocument<std::vector<DetailDefinition>>(
        AssetLoader::ParseJson(text, fileName), fileName,
        [&kinds](const AssetReader& root) { return ReadDetailList(root, kinds); });
}

AssetResult<DetailsAsset::LevelSets> DetailsAsset::ReadLevels(
    const std::filesystem::path& file, const std::vector<DetailDefinition>& details) {
    // `details` should be the list from ReadDetails or ParseDetails, since any name outside it is
    // refused.
    return FromDocument<LevelSets>(AssetLoader::ReadJson(file), file.generic_string(),
                                   LevelSetsOf(details));
}

AssetResult<DetailsAsset::LevelSets> DetailsAsset::ParseLevels(
    std::string_view text, const std::string& fileName,
    const std::vector<DetailDefinition>& details) {
    return FromDocument<LevelSets>(AssetLoader::ParseJson(text, fileName), fileName,
                                   LevelSetsOf(details));
}

AssetResult<EnemyMachineDefinition> DetailsAsset::ReadEnemy(const std::filesystem::path& file,
                                                            const DetailKinds& kinds) {
    return FromDocument<EnemyMachineDefinition>(
        AssetLoader::ReadJson(file), file.generic_string(),
        [&kinds](const AssetReader& root) { return ReadEnemyMachine(root, kinds); });
}

AssetResult<EnemyMachineDefinition> DetailsAsset::ParseEnemy(std::string_view text,
                                                             const std::string& fileName,
                                                             const DetailKinds& kinds) {
    return FromDocument<EnemyMachineDefinition>(
        AssetLoader::ParseJson(text, fileName), fileName,
        [&kinds](const AssetReader& root) { return ReadEnemyMachine(root, kinds); });
}

}  // namespace Velkor
