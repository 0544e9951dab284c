/*
 * Turns the campaign's level list from JSON into LevelPlan values, resolving each name a level
 * writes to an index into a Catalogue. The catalogue has to be filled first: Of gathers it from
 * the scene's data, LoadProfiles may refine it, then Load or Parse checks it, reads the levels in
 * file order and moves it into the result. The plans' indices are positions in the catalogue's
 * vectors, so those vectors must keep their order afterwards. Errors are thrown through the
 * readers, so a half-read LevelsData is not returned. PlanFor then only looks up, copying a
 * written plan or replaying one from the loop.
 */
#include "game/scene/LevelsData.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Format.h"
#include "game/battle/PlayersNames.h"
#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"
#include "game/scene/AssemblyData.h"
#include "game/scene/DetailsData.h"
#include "game/scene/EnemyProfilesData.h"
#include "game/scene/FlightData.h"
#include "game/scene/KeysData.h"
#include "game/scene/MatchStartData.h"
#include "game/scene/ShootingData.h"

namespace Velkor {

namespace {

using Json = nlohmann::json;
using Catalogue = LevelsData::Catalogue;

// Ranges of sane values, far beyond what a level needs.
constexpr std::size_t kMostLevels = 1000;
constexpr std::size_t kMostLabel = 40;  // bytes of the opponent card's text
constexpr float kMostDistance = 100.0f;
// Bounds the key's place and also the start points a level gives its own small enemies.
constexpr float kMostKeyDistance = 1000.0f;
constexpr int kMostInk = 400;                 // balls; the pool holds one object per ball
constexpr std::size_t kMostSmallEnemies = 8;  // of a level that places its own

// Under a reader whose path is "a", field "b" becomes "a.b"; at the root, where the path is empty,
// it stays "b" without a leading dot.
std::string Path(const AssetReader& reader, const std::string& name) {
    return reader.Path().empty() ? name : reader.Path() + "." + name;
}

// Feeds IndexOf's error message; entries without a name are left out because a level cannot choose
// them.
template <class T, class NameOf>
std::string Choices(const std::vector<T>& entries, NameOf&& nameOf) {
    std::string names;
    for (const T& entry : entries) {
        const std::string& name = nameOf(entry);
        // The separator depends on what has been collected so far, not on the position, so skipped
        // entries leave no stray commas: "", "x", "y" gives "x, y".
        if (!name.empty()) names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

// The index of `name` among `entries`, or the error naming the field and the choices.
template <class T, class NameOf>
int IndexOf(const AssetReader& reader, std::string_view field, const std::string& name,
            const std::vector<T>& entries, const char* what, NameOf&& nameOf) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // An empty name matches nothing, so writing "" cannot select one of the unnamed detail
        // sets. If two entries share a name, the first one wins.
        if (!name.empty() && nameOf(entries[i]) == name) return static_cast<int>(i);
    }
    // Fail has to throw: nothing is returned after it. An empty `entries` ends here too, with no
    // choices listed.
    reader.Fail(field,
                "\"" + name + "\" is not " + what + " (one of: " + Choices(entries, nameOf) + ")");
}

// The nameOf for lists whose entries are plain strings. It returns a reference to its argument, so
// the result lasts only as long as the entry.
const std::string& Itself(const std::string& name) { return name; }

// A required list of names.
const Json& NameList(const AssetReader& reader, std::string_view field, std::size_t most) {
    // Has comes first because at() throws the JSON library's own error for a missing key, which
    // would not name the file and field.
    if (!reader.Has(field) || !reader.Node().at(std::string(field)).is_array())
        reader.Fail(field, "expected a list of names");
    const Json& list = reader.Node().at(std::string(field));
    if (list.size() > most)
        reader.Fail(field, "has more than " + std::to_string(most) + " entries");
    // Handed out by reference into the reader's JSON, so it may be used only while that document
    // lives.
    return list;
}

// A level that places its small enemies itself may have as many as it places.
std::vector<int> SmallEnemies(const AssetReader& reader, const Catalogue& catalogue,
                              std::size_t places) {
    // An empty list passes, giving a level without small enemies.
    const Json& list = NameList(reader, "smallEnemies", places);
    std::vector<int> enemies;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string field = "smallEnemies[" + std::to_string(i) + "]";
        if (!list[i].is_string()) reader.Fail(field, "expected a small enemy's name");
        // The order is kept and repeats are allowed: naming one enemy twice yields its index
        // twice. With own start points, entry i belongs to point i only because nothing is
        // reordered here.
        enemies.push_back(IndexOf(reader, field, list[i].get<std::string>(), catalogue.smallEnemies,
                                  "a small enemy", Itself));
    }
    return enemies;
}

int SceneObjectIndex(const AssetReader& reader, std::string_view field, const std::string& name,
                     const Catalogue& catalogue) {
    return IndexOf(reader, field, name, catalogue.sceneObjects, "a scene object",
                   [](const Catalogue::SceneObject& o) -> const std::string& { return o.name; });
}

// One scene object: its name alone (at its usual place), or {"name", "position"}.
LevelPlan::SceneObject ReadSceneObject(const AssetReader& reader, const std::string& field,
                                       const Json& entry, const Catalogue& catalogue) {
    LevelPlan::SceneObject object;
    if (entry.is_string()) {
        object.index = SceneObjectIndex(reader, field, entry.get<std::string>(), catalogue);
        // The index came from IndexOf, which throws rather than return a bad one, so it needs no
        // bounds check.
        object.position = catalogue.sceneObjects[static_cast<std::size_t>(object.index)].position;
        return object;
    }
    if (!entry.is_object()) reader.Fail(field, "expected a scene object's name or an object");
    // The nested reader gets the full path of the entry, so an error in its "name" or "position"
    // points at the right list element and not just at "name".
    const AssetReader item(entry, reader.File(), Path(reader, field));
    object.index = SceneObjectIndex(item, "name", item.String("name"), catalogue);
    const glm::vec2 usual = catalogue.sceneObjects[static_cast<std::size_t>(object.index)].position;
    // An object entry may leave out "position" and then stands at the usual place, just like the
    // plain string form.
    object.position = AssetValues::Vector2(item, "position", usual, kMostDistance);
    item.RejectUnknownFields();
    return object;
}

std::vector<LevelPlan::SceneObject> SceneObjects(const AssetReader& reader,
                                                 const Catalogue& catalogue) {
    // No object may appear twice, so a valid list cannot be longer than the catalogue's.
    const Json& list = NameList(reader, "sceneObjects", catalogue.sceneObjects.size());
    std::vector<LevelPlan::SceneObject> objects;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string field = "sceneObjects[" + std::to_string(i) + "]";
        objects.push_back(ReadSceneObject(reader, field, list[i], catalogue));
        // The range stops one before the end so that the object just added is not compared with
        // itself. The list is never empty here, which makes `end() - 1` valid.
        const bool twice = std::any_of(objects.begin(), objects.end() - 1, [&](const auto& o) {
            return o.index == objects.back().index;
        });
        if (twice) reader.Fail(field, "stands on the level twice");
    }
    return objects;
}

// The main enemy carries the level's guns and chainsaws (every mounted kind) on its own mounting
// points.
void CheckMounting(const AssetReader& reader, const LevelPlan& plan, const Catalogue& catalogue) {
    // Needs both plan.enemy and plan.detailSet already resolved, which is why ReadLevel calls this
    // last.
    const Catalogue::Machine& enemy = catalogue.enemies[static_cast<std::size_t>(plan.enemy)];
    const Catalogue::DetailSet& set =
        catalogue.detailSets[static_cast<std::size_t>(plan.detailSet)];
    for (const auto& [kind, count] : set.mounted) {
        const auto points = enemy.mountingPoints.find(kind);
        // A kind the enemy has no entry for counts as zero points, so even one detail of it is
        // refused.
        const std::size_t free = points == enemy.mountingPoints.end() ? 0 : points->second;
        // Using every point is fine: 2 guns on 2 points pass, 3 on 2 fail. Spare points are not an
        // error.
        if (count <= free) continue;
        reader.Fail("details", engine::Format("\"{0}\" has {1} details of kind {2}, but {3} has "
                                              "{4} mounting points for them",
                                              set.name, count, kind, enemy.name, free));
    }
}

// Where the small enemies start: one world point for each, or the scene's points when the level
// names none.
void ReadSmallEnemies(const AssetReader& reader, const Catalogue& catalogue, LevelPlan& plan) {
    // The points are read before the names because their number sets how many names are allowed.
    if (reader.Has("smallEnemyPoints"))
        plan.smallEnemyPoints = AssetValues::Vector2List(reader, "smallEnemyPoints",
                                                         kMostKeyDistance, kMostSmallEnemies);
    // An empty list of points counts as none given, so the scene's own points apply.
    const bool own = !plan.smallEnemyPoints.empty();
    plan.smallEnemies = SmallEnemies(
        reader, catalogue, own ? plan.smallEnemyPoints.size() : catalogue.smallEnemyPoints);
    // Too many names were already refused by the limit above, so this catches too few: 3 points
    // with 2 names. A level on the scene's points may name fewer enemies than there are points.
    if (own && plan.smallEnemyPoints.size() != plan.smallEnemies.size())
        reader.Fail("smallEnemyPoints", "needs one point for each small enemy");
}

// Resolves the names first, then reads the plain values, and finally layers flight and hit points,
// since those depend on the enemy's name, the level number and the boss flag.
LevelPlan ReadLevel(const AssetReader& reader, int number, const Catalogue& catalogue) {
    LevelPlan plan;
    plan.number = number;
    plan.enemyName = reader.String("enemy");
    plan.enemy = IndexOf(reader, "enemy", plan.enemyName, catalogue.enemies, "an enemy",
                         [](const Catalogue::Machine& m) -> const std::string& { return m.name; });
    ReadSmallEnemies(reader, catalogue, plan);
    plan.detailSet =
        IndexOf(reader, "details", reader.String("details"), catalogue.detailSets, "a detail set",
                [](const Catalogue::DetailSet& s) -> const std::string& { return s.name; });
    plan.look = IndexOf(reader, "look", reader.String("look"), catalogue.looks, "a look", Itself);
    plan.sceneObjects = SceneObjects(reader, catalogue);
    // A level that writes no ink gets the catalogue's budget; a written one must lie from 1 to
    // 400.
    plan.ink = reader.Int("ink", catalogue.ink, 1, kMostInk);
    plan.key.liesHere = reader.Bool("key");
    plan.key.position =
        AssetValues::Vector3(reader, "keyPosition", catalogue.keyPosition, kMostKeyDistance);
    plan.opponentLabel = reader.String("opponent");
    // size() counts bytes of UTF-8, not letters: in a script that takes two bytes a letter, 40
    // bytes hold 20 letters.
    if (plan.opponentLabel.size() > kMostLabel)
        reader.Fail("opponent", "has more than " + std::to_string(kMostLabel) + " bytes");
    plan.boss = reader.Bool("boss", false);
    // The enemy's profile grown to the level, a boss's tougher balls, then what the level itself
    // changes.
    const EnemyProfilesData::Profile profile =
        catalogue.profiles.Grown(catalogue.profiles.For(plan.enemyName), number);
    // A copy, because a boss changes it while the profile stays as grown.
    LevelPlan::BallHitPoints hitPoints = profile.ballHitPoints;
    // Only the enemy's value is raised, and before the level's own fields are read, so a number
    // the level writes is not raised again by the boss flag.
    if (plan.boss) hitPoints.enemy = catalogue.profiles.BossHitPoints(hitPoints.enemy);
    // The grown flight is handed over as the base for the level's own fields; without
    // "enemyFlight" it is used unchanged. The boss flag has no part in it.
    plan.enemyFlight = reader.Has("enemyFlight") ? EnemyProfilesData::ReadFlight(
                                                       reader.Child("enemyFlight"), profile.flight)
                                                 : profile.flight;
    plan.ballHitPoints = reader.Has("ballHitPoints") ? EnemyProfilesData::ReadHitPoints(
                                                           reader.Child("ballHitPoints"), hitPoints)
                                                     : hitPoints;
    CheckMounting(reader, plan, catalogue);
    return plan;
}

// The first written level that the levels past the written ones replay in turn.
int LoopFrom(const AssetReader& root, int written) {
    const AssetReader later = root.Child("laterLevels");
    // The range 1 to `written` guarantees a loop of at least one level, which LaterLevel relies on
    // when it divides by the loop's length.
    const int from = later.Int("loopFrom", 1, 1, written);
    later.RejectUnknownFields();
    return from;
}

LevelsData Read(const AssetReader& root, Catalogue catalogue) {
    LevelsData data;
    const std::vector<AssetReader> levels = root.Items("levels");
    // PlanFor and LoopFrom both need at least one written level.
    if (levels.empty()) root.Fail("levels", "needs at least one level");
    if (levels.size() > kMostLevels)
        root.Fail("levels", "has more than " + std::to_string(kMostLevels) + " levels");
    // A level's number is its place in the file plus one, so inserting an entry renumbers those
    // after it, and their enemies grow by the new number.
    for (std::size_t i = 0; i < levels.size(); ++i)
        data.levels.push_back(ReadLevel(levels[i], static_cast<int>(i) + 1, catalogue));
    // Read after the levels because their count is the upper limit of loopFrom.
    data.loopFrom = LoopFrom(root, static_cast<int>(data.levels.size()));
    root.RejectUnknownFields();
    // Moved only now, since each ReadLevel call above still reads from it.
    data.catalogue = std::move(catalogue);
    return data;
}

// The scene must give a level something to name.
void CheckCatalogue(const Catalogue& catalogue) {
    // The field is left empty because the lack lies in the scene's data, not in any field of the
    // level file.
    const auto missing = [](const char* what) {
        throw AssetError(LevelsData::kFile, "", std::string("the scene has no ") + what);
    };
    // Only lists from which each level must pick an entry are checked. Small enemies and scene
    // objects may be missing, as a level can leave those lists empty.
    if (catalogue.enemies.empty()) missing("enemy");
    if (catalogue.detailSets.empty()) missing("detail set");
    if (catalogue.looks.empty()) missing("look");
}

}  // namespace

// Each list keeps the order of its source, so an index in a plan also fits the scene's own list,
// for example enemiePrefabs.
Catalogue Catalogue::Of(const MatchStartData& matchStart, const DetailsData& details,
                        const AssemblyData& assembly, const KeysData& keys,
                        const FlightData& flight, const ShootingData& shooting) {
    Catalogue c;
    for (const EnemyMachineDefinition& enemy : matchStart.enemiePrefabs) {
        Catalogue::Machine& machine = c.enemies.emplace_back();
        machine.name = enemy.name;
        for (const auto& [kind, points] : enemy.mountingPoints)
            machine.mountingPoints[kind] = points.size();
    }
    for (const EnemyMachineDefinition& enemy : matchStart.smallEnemiesPrefabs)
        c.smallEnemies.push_back(enemy.name);
    c.smallEnemyPoints = matchStart.smallEnemiesPoints.size();
    for (const DetailsAsset::LevelSet& set : details.levels) {
        Catalogue::DetailSet entry;
        entry.name = set.name;
        // A detail listed twice in a set counts twice, as it takes two mounting points.
        for (const std::string& name : set.itemsPrefabs) {
            const auto detail = std::find_if(details.details.begin(), details.details.end(),
                                             [&](const auto& d) { return d.name == name; });
            // The order of the tests matters: the end iterator and a missing kind must be ruled
            // out before they are dereferenced. Unknown and unmounted details are simply not
            // counted.
            if (detail != details.details.end() && detail->kind && detail->kind->mounted)
                ++entry.mounted[detail->kind->name];
        }
        // Unnamed sets are added as well; skipping them would shift the indices away from
        // details.levels.
        c.detailSets.push_back(entry);
    }
    for (const MatchStartData::Variant& look : matchStart.variants) c.looks.push_back(look.name);
    for (const AssemblyData::SceneObject& object : assembly.sceneObjects)
        c.sceneObjects.push_back({object.name, object.position});
    c.keyPosition = keys.position;
    c.ink = assembly.poolSize;
    const FlightData::Enemie& enemie = flight.enemie;
    // The values are matched by position, so their order must follow the fields of
    // LevelPlan::EnemyFlight. The last one reads the struct's own default back before the
    // assignment replaces it, so the reload delay stays as it was.
    c.enemyFlight = {enemie.maxSpeed,
                     enemie.enemieChangeSpeedCurve,
                     enemie.timeOnCurve,
                     enemie.timeForAI,
                     enemie.closeHorisontalDisntace,
                     enemie.closeVerticalDisntace,
                     enemie.tilt.changeAngleSpeed,
                     enemie.tilt.changeAngleBackSpeed,
                     shooting.bullets.enemyDamage,
                     c.enemyFlight.reloadDelay};
    // Has to follow the flight above, which it copies. The hit points are not set in this function
    // and so keep their defaults.
    c.profiles.fallback = {c.enemyFlight, c.ballHitPoints};
    return c;
}

// Call it after Of: it passes on the enemies' names and the usual values as they stand now, and
// replaces `profiles` as a whole.
void Catalogue::LoadProfiles(const std::filesystem::path& assetsFolder) {
    std::vector<std::string> names;
    for (const Machine& enemy : enemies) names.push_back(enemy.name);
    profiles = EnemyProfilesData::Load(assetsFolder, {enemyFlight, ballHitPoints}, names);
}

LevelPlan LevelsData::PlanFor(int number) const {
    // Zero and negative numbers become 1, which also keeps the unsigned cast and the `- 1` below
    // from wrapping.
    number = std::max(number, 1);
    if (static_cast<std::size_t>(number) <= levels.size())
        return levels[static_cast<std::size_t>(number) - 1];
    return LaterLevel(number);
}

// Levels past the written ones replay the written levels from `loopFrom` to the last, in turn,
// each under an opponent's name drawn from its own number, so that a level keeps its plan from one
// launch to the next and the bosses come back every loop.
LevelPlan LevelsData::LaterLevel(int number) const {
    const auto written = static_cast<std::int64_t>(levels.size());
    const std::int64_t first = loopFrom;  // 1-based
    // With 10 written levels and loopFrom 4 the loop is 7 long. Level 11 has past 0 and replays
    // level 4, level 17 has past 6 and replays level 10, and level 18 starts again at level 4.
    const std::int64_t loop = written - first + 1;
    // Not negative, because PlanFor comes here only for numbers above the written count; a
    // negative remainder would index before the loop.
    const std::int64_t past = static_cast<std::int64_t>(number) - written - 1;
    LevelPlan plan = levels[static_cast<std::size_t>(first - 1 + past % loop)];
    // Works on a copy, so the written plan is untouched. Flight and hit points stay as grown for
    // the replayed level's number, not for this one.
    plan.number = number;
    plan.opponentLabel = PlayersNames::ForLevel(number);
    return plan;
}

LevelsData LevelsData::Load(const std::filesystem::path& assetsFolder, Catalogue catalogue) {
    // Checked before the file is touched, so an empty scene list is reported as such and not as an
    // unknown name in a level.
    CheckCatalogue(catalogue);
    const Json json = AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow();
    return Read(AssetReader(json, kFile), std::move(catalogue));
}

LevelsData LevelsData::Parse(std::string_view text, Catalogue catalogue) {
    CheckCatalogue(catalogue);
    // The text may come from anywhere, but errors still name kFile.
    const Json json = AssetLoader::ParseJson(text, kFile).ValueOrThrow();
    return Read(AssetReader(json, kFile), std::move(catalogue));
}

}  // namespace Velkor
