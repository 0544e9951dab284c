// The campaign's level list: what each level number brings, written or past the written levels,
// the same on every load; the file's errors; and the shipped scene setting a level up by its plan.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Api.h"
#include "engine/core/Format.h"
#include "engine/core/RandomSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/assembly/TopPropellerItemComponent.h"
#include "game/battle/PlayersNames.h"
#include "game/battle/ShowingEnemieSystem.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/DrawingUIScreen.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIManager.h"
#include "game/machine/PlaneComponent.h"
#include "game/scene/AssemblyData.h"
#include "game/scene/DetailsData.h"
#include "game/scene/EnemyProfilesData.h"
#include "game/scene/FlightData.h"
#include "game/scene/GameScene.h"
#include "game/scene/KeysData.h"
#include "game/scene/LevelPlanSystem.h"
#include "game/scene/LevelsData.h"
#include "game/scene/MatchStartData.h"
#include "game/scene/ShootingData.h"
#include "tests/GameSceneHarness.h"

using namespace Velkor;

namespace {

LevelsData ShippedLevels() {
    const std::filesystem::path assets = GAME_ASSETS_DIR;
    return LevelsData::Load(
        assets, LevelsData::Catalogue::Of(MatchStartData::Load(assets), DetailsData::Load(assets),
                                          AssemblyData::Load(assets), KeysData::Load(assets),
                                          FlightData::Load(assets), ShootingData::Load(assets)));
}

std::vector<std::string> SceneObjectNames(const LevelsData& data, const LevelPlan& plan) {
    std::vector<std::string> names;
    for (const LevelPlan::SceneObject& object : plan.sceneObjects)
        names.push_back(data.catalogue.sceneObjects[static_cast<size_t>(object.index)].name);
    return names;
}

const std::vector<std::string> kUsual = {"Pilot", "LeftFoot", "RightFoot"};
const std::vector<std::string> kBothStands = {"Pilot", "LeftFoot", "RightFoot", "TopPropellerStand",
                                              "BackPropellerStand"};
std::vector<std::string> UsualAnd(const char* stand) {
    std::vector<std::string> names = kUsual;
    names.emplace_back(stand);
    return names;
}

}  // namespace

TEST(LevelPlans, EachLevelNumberHasItsPlanWrittenOrPastTheList) {
    engine::Engine engine;
    const LevelsData data = ShippedLevels();
    ASSERT_EQ(data.levels.size(), 30u);
    struct Case {
        int number;
        const char* enemy;
        const char* details;
        const char* look;
        std::vector<std::string> objects;
        bool key;
        const char* label;  // "" where the name is drawn from the level's number
        bool boss;
    };
    const Case cases[] = {
        {1, "EnemyPlane", "first-flight", "meadow", kUsual, false, "  1  ", false},
        {2, "Dart", "second-flight", "meadow", kUsual, true, "  2  ", false},
        {6, "Anvil", "lifter", "night", UsualAnd("TopPropellerStand"), true, "PopcornPilot", false},
        {10, "Leviathan", "heavy-lifter", "sunset", UsualAnd("TopPropellerStand"), true,
         "SquiggleSquid", true},
        {20, "Colossus", "boss-kit", "desert", kBothStands, true, "SirWobble", true},
        {30, "Dreadnought", "boss-kit", "night", kBothStands, true, "HoverHank", true},
        // Past the written levels the campaign replays levels 11 to 30, bosses included.
        {31, "Beetle", "twin-fans", "sunset", kUsual, false, "", false},
        {40, "Colossus", "boss-kit", "desert", kBothStands, true, "", true},
        {50, "Dreadnought", "boss-kit", "night", kBothStands, true, "", true},
        {51, "Beetle", "twin-fans", "sunset", kUsual, false, "", false},
        // A corrupt record's count below zero plays the first level.
        {-4, "EnemyPlane", "first-flight", "meadow", kUsual, false, "  1  ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const LevelPlan plan = data.PlanFor(c.number);
        EXPECT_EQ(plan.number, std::max(c.number, 1));
        EXPECT_EQ(plan.enemyName, c.enemy);
        EXPECT_EQ(data.catalogue.enemies[static_cast<size_t>(plan.enemy)].name, c.enemy);
        EXPECT_EQ(data.catalogue.detailSets[static_cast<size_t>(plan.detailSet)].name, c.details);
        EXPECT_EQ(data.catalogue.looks[static_cast<size_t>(plan.look)], c.look);
        EXPECT_EQ(SceneObjectNames(data, plan), c.objects);
        EXPECT_EQ(plan.key.liesHere, c.key);
        EXPECT_EQ(plan.boss, c.boss);
        if (*c.label) {
            EXPECT_EQ(plan.opponentLabel, c.label);
        } else {
            EXPECT_EQ(plan.opponentLabel, PlayersNames::ForLevel(c.number));
        }
    }
}

// What makes the written campaign one to play through: bosses on levels 10, 20 and 30, every
// enemy of the scene met, gentle first levels, layouts and ink that differ from level to level,
// keys off the take-off point, and the fight's own tuning left to the fight.
TEST(LevelPlans, TheWrittenCampaignGrowsOverItsThirtyLevels) {
    engine::Engine engine;
    const LevelsData data = ShippedLevels();
    const LevelsData::Catalogue& c = data.catalogue;
    std::set<int> enemies;
    std::set<int> smallEnemies;
    std::vector<std::vector<LevelPlan::SceneObject>> layouts;
    std::set<int> inks;
    int keysOffTheUsualPlace = 0;
    for (const LevelPlan& plan : data.levels) {
        SCOPED_TRACE(plan.number);
        EXPECT_EQ(plan.boss, plan.number % 10 == 0);
        enemies.insert(plan.enemy);
        smallEnemies.insert(plan.smallEnemies.begin(), plan.smallEnemies.end());
        EXPECT_EQ(std::count(layouts.begin(), layouts.end(), plan.sceneObjects), 0)
            << "each level its own drawing layout";
        layouts.push_back(plan.sceneObjects);
        inks.insert(plan.ink);
        EXPECT_EQ(plan.smallEnemyPoints.size(), plan.smallEnemies.size());
        if (plan.key.liesHere && plan.key.position != c.keyPosition) ++keysOffTheUsualPlace;
        if (plan.number <= 5) {
            EXPECT_LE(plan.smallEnemies.size(), 3u) << "a first-time player's level";
            EXPECT_EQ(plan.sceneObjects.size(), 3u) << "no propeller stand yet";
        }
        // A level may ease or stiffen its enemy's hull, never the player's.
        EXPECT_EQ(plan.ballHitPoints.player, c.ballHitPoints.player);
        EXPECT_EQ(plan.enemyFlight.maxSpeed, c.enemyFlight.maxSpeed);
        EXPECT_EQ(plan.enemyFlight.enemyDamage, c.enemyFlight.enemyDamage);
    }
    EXPECT_EQ(enemies.size(), c.enemies.size()) << "every enemy of the scene is met";
    EXPECT_GE(c.enemies.size(), 20u);
    EXPECT_EQ(smallEnemies.size(), c.smallEnemies.size());
    EXPECT_GE(inks.size(), 10u);
    EXPECT_GE(keysOffTheUsualPlace, 8);
}

// Regression: a small enemy that started right above the main enemy fell onto its pilot, which
// counts as a hit, so the level was won in 2.4 s before the player had done anything.
TEST(LevelPlans, NoSmallEnemyStartsAboveTheMainEnemy) {
    engine::Engine engine;
    const LevelsData data = ShippedLevels();
    const glm::vec2 main = MatchStartData::Load(GAME_ASSETS_DIR).spawnEnemiePoint;
    constexpr float kClearance = 3.5f;  // world units either side of the main enemy's root
    for (const LevelPlan& plan : data.levels) {
        for (const glm::vec2 at : plan.smallEnemyPoints) {
            SCOPED_TRACE(engine::Format("level {0} at {1}, {2}", plan.number, at.x, at.y));
            EXPECT_FALSE(std::abs(at.x - main.x) < kClearance && at.y > main.y);
        }
    }
}

// Regression: the opponent's name and the detail set past the written levels were drawn from
// the game's random source, so the same level showed another name after a relaunch.
TEST(LevelPlans, TheSameLevelGivesTheSamePlanOnEveryLoad) {
    engine::Engine engine;
    const LevelsData first = ShippedLevels();
    engine::Random::InitState(99);  // whatever the game's random source holds
    const LevelsData second = ShippedLevels();
    std::vector<std::string> labels;
    for (const int number : {1, 4, 8, 13, 14, 57, 1000, 2147483647}) {
        SCOPED_TRACE(number);
        const LevelPlan a = first.PlanFor(number);
        const LevelPlan b = second.PlanFor(number);
        EXPECT_EQ(a.opponentLabel, b.opponentLabel);
        EXPECT_EQ(a.enemy, b.enemy);
        EXPECT_EQ(a.smallEnemies, b.smallEnemies);
        EXPECT_EQ(a.detailSet, b.detailSet);
        EXPECT_EQ(a.look, b.look);
        EXPECT_EQ(a.sceneObjects, b.sceneObjects);
        EXPECT_EQ(a.key, b.key);
        EXPECT_EQ(first.PlanFor(number).opponentLabel, a.opponentLabel) << "asked again";
        labels.push_back(a.opponentLabel);
    }
    // Names past the written levels differ from level to level.
    EXPECT_NE(first.PlanFor(13).opponentLabel, first.PlanFor(14).opponentLabel);
    EXPECT_EQ(LevelPlanSystem::LevelNumber(0), 1);
    EXPECT_EQ(LevelPlanSystem::LevelNumber(-3), 1);
    EXPECT_EQ(LevelPlanSystem::LevelNumber(2147483647), 2147483647) << "no overflow";
}

namespace {

// A small scene to name: two enemies (one with no chainsaw point), one small enemy with two
// places, two detail sets, two looks, a pilot and a foot.
LevelsData::Catalogue SmallCatalogue() {
    LevelsData::Catalogue c;
    c.enemies = {{"Brick", {{"gun", 2}}}, {"Saw", {{"gun", 2}, {"chainsaw", 2}}}};
    c.smallEnemies = {"Gnat"};
    c.smallEnemyPoints = 2;
    c.detailSets = {{"basic", {{"gun", 1}}}, {"sawing", {{"gun", 1}, {"chainsaw", 1}}}};
    c.looks = {"day", "night"};
    c.sceneObjects = {{"Pilot", {0.0f, 1.0f}}, {"Foot", {0.0f, -1.0f}}};
    c.keyPosition = {2.0f, 3.0f, 0.5f};
    return c;
}

// A file of one level with `fields` replacing or adding to the level's own.
std::string OneLevel(const std::string& fields, const std::string& top = "") {
    const bool ownLoop = top.find("laterLevels") != std::string::npos;
    // Built by appending: GCC's -Wrestrict misreads `"literal" + std::string&&` at -O3.
    std::string text = "{";
    if (!ownLoop) text += R"("laterLevels": {}, )";
    text += top;
    text += R"("levels": [{"enemy": "Saw", "smallEnemies": ["Gnat"], "details": "basic",
           "look": "night", "sceneObjects": ["Pilot", "Foot"], "key": true,
           "opponent": "Ace")";
    if (!fields.empty()) text += ", " + fields;
    text += "}]}";
    return text;
}

}  // namespace

TEST(LevelPlans, ALevelMayMoveItsObjectsAndChangeTheFight) {
    const LevelsData data = LevelsData::Parse(
        OneLevel(R"("sceneObjects": ["Foot", {"name": "Pilot", "position": [1.5, 2]}],
                    "keyPosition": [1, 1, 0], "ink": 25,
                    "smallEnemies": ["Gnat", "Gnat", "Gnat"],
                    "smallEnemyPoints": [[9, 6], [12, 8], [20, -2]],
                    "enemyFlight": {"maxSpeed": 4, "timeForAI": 3, "enemyDamage": 20},
                    "ballHitPoints": {"enemy": 12})"),
        SmallCatalogue());
    const LevelPlan plan = data.PlanFor(1);
    EXPECT_EQ(plan.enemyName, "Saw");
    EXPECT_EQ(plan.look, 1);
    EXPECT_EQ(plan.sceneObjects,
              (std::vector<LevelPlan::SceneObject>{{1, {0.0f, -1.0f}}, {0, {1.5f, 2.0f}}}));
    EXPECT_EQ(plan.key.position, glm::vec3(1, 1, 0));
    EXPECT_EQ(plan.ink, 25);
    EXPECT_EQ(plan.smallEnemies, (std::vector<int>{0, 0, 0})) << "more than the scene's places";
    EXPECT_EQ(plan.smallEnemyPoints,
              (std::vector<glm::vec2>{{9.0f, 6.0f}, {12.0f, 8.0f}, {20.0f, -2.0f}}));
    EXPECT_EQ(plan.enemyFlight.maxSpeed, 4.0f);
    EXPECT_EQ(plan.enemyFlight.timeForAI, 3.0f);
    EXPECT_EQ(plan.enemyFlight.timeOnCurve, LevelPlan::EnemyFlight{}.timeOnCurve) << "kept";
    EXPECT_EQ(plan.enemyFlight.enemyDamage, 20);
    EXPECT_EQ(plan.ballHitPoints, (LevelPlan::BallHitPoints{40, 12}));
    // Level 2 replays the one written level under a name of its own.
    const LevelPlan later = data.PlanFor(2);
    EXPECT_EQ(later.number, 2);
    EXPECT_EQ(later.sceneObjects, plan.sceneObjects);
    EXPECT_EQ(later.ink, 25);
    EXPECT_EQ(later.opponentLabel, PlayersNames::ForLevel(2));
    // A level that names no ink has the scene's ball budget, and small enemies at its places.
    const LevelPlan bare = LevelsData::Parse(OneLevel(""), SmallCatalogue()).PlanFor(1);
    EXPECT_EQ(bare.ink, LevelsData::Catalogue{}.ink);
    EXPECT_TRUE(bare.smallEnemyPoints.empty());
}

// The loop past the written levels starts where the file says and wraps at its end.
TEST(LevelPlans, TheLevelsPastTheWrittenOnesLoopFromTheNamedLevel) {
    const std::string three = R"({"laterLevels": {"loopFrom": 2}, "levels": [)"
                              R"({"enemy": "Saw", "smallEnemies": [], "details": "basic",
                                  "look": "day", "sceneObjects": [], "key": false,
                                  "opponent": "A"},
                                 {"enemy": "Brick", "smallEnemies": [], "details": "basic",
                                  "look": "day", "sceneObjects": [], "key": false,
                                  "opponent": "B"},
                                 {"enemy": "Saw", "smallEnemies": [], "details": "sawing",
                                  "look": "night", "sceneObjects": [], "key": true,
                                  "opponent": "C", "boss": true}]})";
    const LevelsData data = LevelsData::Parse(three, SmallCatalogue());
    const std::pair<int, const char*> cases[] = {{4, "Brick"}, {5, "Saw"},    {6, "Brick"},
                                                 {7, "Saw"},   {1001, "Saw"}, {2147483647, "Saw"}};
    for (const auto& [number, enemy] : cases) {
        SCOPED_TRACE(number);
        EXPECT_EQ(data.PlanFor(number).enemyName, enemy);
        EXPECT_EQ(data.PlanFor(number).boss, std::string(enemy) == "Saw");
    }
}

namespace {
struct BadLevel {
    const char* name;
    std::string text;
    const char* field;
};
void PrintTo(const BadLevel& c, std::ostream* out) { *out << c.name; }
}  // namespace

// A bad level list stops start-up naming the file and the field; so does a name the scene does
// not know.
class BadLevelList : public ::testing::TestWithParam<BadLevel> {};

TEST_P(BadLevelList, NamesTheFileAndTheField) {
    try {
        (void)LevelsData::Parse(GetParam().text, SmallCatalogue());
        ADD_FAILURE() << "accepted";
    } catch (const AssetError& error) {
        EXPECT_EQ(error.File(), "levels/levels.json");
        EXPECT_EQ(error.Field(), GetParam().field) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadLevelList,
    ::testing::Values(
        BadLevel{"UnknownEnemy", OneLevel(R"("enemy": "Blimp")"), "levels[0].enemy"},
        BadLevel{"UnknownLook", OneLevel(R"("look": "dusk")"), "levels[0].look"},
        BadLevel{"UnknownDetailSet", OneLevel(R"("details": "lasers")"), "levels[0].details"},
        BadLevel{"UnknownSmallEnemy", OneLevel(R"("smallEnemies": ["Gnat", "Moth"])"),
                 "levels[0].smallEnemies[1]"},
        BadLevel{"MoreSmallEnemiesThanPlaces",
                 OneLevel(R"("smallEnemies": ["Gnat", "Gnat", "Gnat"])"), "levels[0].smallEnemies"},
        BadLevel{"UnknownSceneObject", OneLevel(R"("sceneObjects": ["Pilot", "Wing"])"),
                 "levels[0].sceneObjects[1]"},
        BadLevel{"SceneObjectTwice", OneLevel(R"("sceneObjects": ["Pilot", {"name": "Pilot"}])"),
                 "levels[0].sceneObjects[1]"},
        BadLevel{"SceneObjectFarAway",
                 OneLevel(R"("sceneObjects": [{"name": "Pilot", "position": [1e9, 0]}])"),
                 "levels[0].sceneObjects[0].position"},
        BadLevel{"SceneObjectField", OneLevel(R"("sceneObjects": [{"name": "Pilot", "size": 2}])"),
                 "levels[0].sceneObjects[0].size"},
        BadLevel{"KeyNotABool", OneLevel(R"("key": 1)"), "levels[0].key"},
        BadLevel{"NoOpponent", R"({"laterLevels": {}, "levels": [{"enemy": "Saw",
                 "smallEnemies": [], "details": "basic", "look": "day", "sceneObjects": [],
                 "key": false}]})",
                 "levels[0].opponent"},
        BadLevel{"UnknownField", OneLevel(R"("colour": "red")"), "levels[0].colour"},
        BadLevel{"SetTheEnemyCannotCarry", OneLevel(R"("enemy": "Brick", "details": "sawing")"),
                 "levels[0].details"},
        BadLevel{"FlightOutOfRange", OneLevel(R"("enemyFlight": {"timeOnCurve": 0})"),
                 "levels[0].enemyFlight.timeOnCurve"},
        BadLevel{"FlightUnknownField", OneLevel(R"("enemyFlight": {"speed": 3})"),
                 "levels[0].enemyFlight.speed"},
        BadLevel{"NoHitPoints", OneLevel(R"("ballHitPoints": {"player": 0})"),
                 "levels[0].ballHitPoints.player"},
        BadLevel{"NoInk", OneLevel(R"("ink": 0)"), "levels[0].ink"},
        BadLevel{"InkNotANumber", OneLevel(R"("ink": "lots")"), "levels[0].ink"},
        BadLevel{"SmallEnemyWithoutPoint",
                 OneLevel(R"("smallEnemies": ["Gnat", "Gnat"], "smallEnemyPoints": [[1, 2]])"),
                 "levels[0].smallEnemies"},
        BadLevel{"PointWithoutSmallEnemy", OneLevel(R"("smallEnemyPoints": [[1, 2], [3, 4]])"),
                 "levels[0].smallEnemyPoints"},
        BadLevel{"SmallEnemyPointFarAway", OneLevel(R"("smallEnemyPoints": [[1e9, 2]])"),
                 "levels[0].smallEnemyPoints[0]"},
        BadLevel{"LoopPastTheList", OneLevel("", R"("laterLevels": {"loopFrom": 2}, )"),
                 "laterLevels.loopFrom"},
        BadLevel{"NoLevels", R"({"laterLevels": {}, "levels": []})", "levels"},
        BadLevel{"NoLaterLevels", R"({"levels": [{"enemy": "Saw", "smallEnemies": [],
                 "details": "basic", "look": "day", "sceneObjects": [], "key": false,
                 "opponent": ""}]})",
                 "laterLevels"},
        BadLevel{"UnknownTopField", OneLevel("", R"("level": 3, )"), "level"}),
    [](const auto& param) { return std::string(param.param.name); });

namespace {

// Two enemies, "Brick" and "Saw", with the profiles of `text` over the usual flight.
LevelsData::Catalogue ProfiledCatalogue(const std::string& text) {
    LevelsData::Catalogue c = SmallCatalogue();
    c.profiles = EnemyProfilesData::Parse(text, {c.enemyFlight, c.ballHitPoints}, {"Brick", "Saw"});
    return c;
}

const char* const kProfiles = R"({
    "default": {"enemyFlight": {"aimAngle": 5, "diveSpeed": 0.2}, "ballHitPoints": {"enemy": 20}},
    "enemies": {"Saw": {"enemyFlight": {"maxSpeed": 4, "aimAngle": 9}}},
    "boss": {"enemyHitPointsScale": 3},
    "growth": {"fromLevel": 1, "toLevel": 3, "aimAngle": 4, "aimSpread": 6, "reloadDelay": -10,
               "enemyHitPoints": 10}})";

}  // namespace

// A level's enemy flies by its own profile, which starts from the default; an enemy without one
// flies by the default. The growth adds its share for the level's number (each value kept in
// its range), a boss's balls take the boss's scale, and the level's own fields come last.
TEST(EnemyProfiles, ALevelTakesItsEnemysProfileThenItsOwnFields) {
    const std::string text = R"({"laterLevels": {"loopFrom": 1}, "levels": [
        {"enemy": "Saw", "smallEnemies": [], "details": "basic", "look": "day",
         "sceneObjects": ["Pilot"], "key": false, "opponent": "",
         "enemyFlight": {"maxSpeed": 6}},
        {"enemy": "Brick", "smallEnemies": [], "details": "basic", "look": "day",
         "sceneObjects": ["Pilot"], "key": false, "opponent": "", "boss": true}]})";
    const LevelsData data = LevelsData::Parse(text, ProfiledCatalogue(kProfiles));
    const LevelPlan saw = data.PlanFor(1);
    EXPECT_EQ(saw.enemyFlight.maxSpeed, 6.0f) << "the level's own";
    EXPECT_EQ(saw.enemyFlight.aimAngle, 9.0f) << "Saw's profile";
    EXPECT_EQ(saw.enemyFlight.diveSpeed, 0.2f) << "the default, under Saw's profile";
    EXPECT_EQ(saw.enemyFlight.timeOnCurve, LevelPlan::EnemyFlight{}.timeOnCurve) << "the usual";
    EXPECT_EQ(saw.ballHitPoints, (LevelPlan::BallHitPoints{40, 20}));
    EXPECT_EQ(saw.enemyFlight.reloadDelay, LevelPlan::EnemyFlight{}.reloadDelay) << "no growth";
    const LevelPlan boss = data.PlanFor(2);
    EXPECT_TRUE(boss.boss);
    EXPECT_EQ(boss.enemyFlight.aimAngle, 7.0f) << "Brick has no profile: the default, half grown";
    EXPECT_EQ(boss.ballHitPoints, (LevelPlan::BallHitPoints{40, 75})) << "(20 + 5) x 3";
    // Level 3 grows fully (Saw again, on a third level), and the reload is kept in its range.
    const std::string third = text.substr(0, text.rfind(']')) + R"(,
        {"enemy": "Saw", "smallEnemies": [], "details": "basic", "look": "day",
         "sceneObjects": ["Pilot"], "key": false, "opponent": ""}]})";
    const LevelPlan grown = LevelsData::Parse(third, ProfiledCatalogue(kProfiles)).PlanFor(3);
    EXPECT_EQ(grown.enemyFlight.aimAngle, 13.0f);
    EXPECT_EQ(grown.enemyFlight.aimSpread, 6.0f) << "the usual 0, grown";
    EXPECT_EQ(grown.enemyFlight.reloadDelay, 0.0f);
    EXPECT_EQ(grown.ballHitPoints.enemy, 30);
}

namespace {
struct BadProfile {
    const char* name;
    const char* text;
    const char* field;
};
void PrintTo(const BadProfile& c, std::ostream* out) { *out << c.name; }
}  // namespace

// A bad profile file stops start-up naming the file and the field.
class BadProfileFile : public ::testing::TestWithParam<BadProfile> {};

TEST_P(BadProfileFile, NamesTheFileAndTheField) {
    try {
        (void)ProfiledCatalogue(GetParam().text);
        ADD_FAILURE() << "accepted";
    } catch (const AssetError& error) {
        EXPECT_EQ(error.File(), "enemies/flight_profiles.json");
        EXPECT_EQ(error.Field(), GetParam().field) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadProfileFile,
    ::testing::Values(
        BadProfile{"UnknownEnemy", R"({"enemies": {"Blimp": {}}})", "enemies.Blimp"},
        BadProfile{"ProfileNotAnObject", R"({"enemies": {"Saw": 3}})", "enemies.Saw"},
        BadProfile{"EnemiesNotAnObject", R"({"enemies": ["Saw"]})", "enemies"},
        BadProfile{"AimOutOfRange", R"({"default": {"enemyFlight": {"aimAngle": 200}}})",
                   "default.enemyFlight.aimAngle"},
        BadProfile{"DiveOutOfRange", R"({"enemies": {"Saw": {"enemyFlight": {"diveSpeed": 2}}}})",
                   "enemies.Saw.enemyFlight.diveSpeed"},
        BadProfile{"UnknownFlightField", R"({"enemies": {"Saw": {"enemyFlight": {"speed": 3}}}})",
                   "enemies.Saw.enemyFlight.speed"},
        BadProfile{"NoHitPoints", R"({"enemies": {"Saw": {"ballHitPoints": {"enemy": 0}}}})",
                   "enemies.Saw.ballHitPoints.enemy"},
        BadProfile{"NoBossScale", R"({"boss": {"enemyHitPointsScale": 0}})",
                   "boss.enemyHitPointsScale"},
        BadProfile{"UnknownTopField", R"({"bosses": {}})", "bosses"},
        BadProfile{"GrowthEndsBeforeItStarts", R"({"growth": {"fromLevel": 5, "toLevel": 2}})",
                   "growth.toLevel"},
        BadProfile{"NotJson", R"({"enemies": )", ""}),
    [](const auto& param) { return std::string(param.param.name); });

namespace {

// The shipped game scene, headless, for a player who has completed `completed` levels.
struct ShippedScene {
    explicit ShippedScene(int completed, std::uint64_t seed = 1) {
        engine::Random::InitState(seed);
        engine.GetPrefs().SetString("saveKey", RecordAfterLevels(completed));
        BootGameScene(engine);
    }

    static const LevelPlan& Plan() {
        if (auto game = Bootstrap::CurrentRecord<GameData>()) return game->Plan();
        static const LevelPlan none;
        return none;
    }

    static engine::ui::Text& Card() {
        return *UIManager::GetUIScreen<DrawingUIScreen>()->BotText();
    }

    engine::Engine engine;
    engine::LogCapture log;
};

const PlaneComponent* Machine(int planeIndex) {
    for (const auto* machine : engine::FindObjectsOfType<PlaneComponent>()) {
        if (machine->planeIndex == planeIndex) return machine;
    }
    return nullptr;
}

}  // namespace

// The level's systems set it up as its plan says: its enemy and small enemies where it places
// them, its propeller stand, its ink, its card, the balls' hit points.
TEST(LevelPlans, TheShippedSceneSetsTheLevelUpByItsPlan) {
    ShippedScene scene(5);  // level 6
    EXPECT_EQ(ShippedScene::Plan().number, 6);
    const PlaneComponent* enemy = Machine(1);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->gameObject()->Name(), "Anvil");
    ASSERT_NE(Machine(4), nullptr) << "three small enemies";
    const PlaneComponent* player = Machine(0);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->spawningObjectComponents.size(), 4u);
    EXPECT_EQ(player->Details<Velkor::TopPropellerItemComponent>().size(), 1u)
        << "the level's propeller stand";
    EXPECT_EQ(ShippedScene::Card().GetText(), "PopcornPilot");
    EXPECT_EQ(Bootstrap::CurrentRecord<GameData>()->availableBallsCount, ShippedScene::Plan().ink)
        << "the level's ink";
    const PlaneComponent* small = Machine(2);
    ASSERT_NE(small, nullptr);
    ASSERT_FALSE(ShippedScene::Plan().smallEnemyPoints.empty());
    EXPECT_EQ(glm::vec2(small->transform().Position()), ShippedScene::Plan().smallEnemyPoints[0])
        << "at the level's own point";
    EXPECT_EQ(EventManager::Instance()->playerBallHP, 40);
    EXPECT_EQ(EventManager::Instance()->botBallHP, 30);
    EXPECT_EQ(scene.log.Count(engine::LogLevel::Error), 0);
}

// Regression: the card cut long names ("BiscuitBom"); each built-in name now fits it whole.
TEST(LevelPlans, EveryOpponentNameFitsTheCard) {
    ShippedScene scene(0);
    engine::ui::Text& card = ShippedScene::Card();
    const int designed = card.FontSize();
    const float width = card.rectTransform().Rect().size.x;
    for (const std::string& name : PlayersNames::BuiltIn()) {
        SCOPED_TRACE(name);
        card.SetFontSize(designed);
        ShowingEnemieSystem::FitText(card, name);
        EXPECT_EQ(card.GetText(), name);
        EXPECT_LE(card.PreferredWidth(), width);
        EXPECT_GE(card.FontSize(), ShowingEnemieSystem::kSmallestFontSize);
        ASSERT_EQ(card.LayoutLines().size(), 1u);
        EXPECT_EQ(card.LayoutLines()[0].text, name);
    }
    card.SetFontSize(designed);
    ShowingEnemieSystem::FitText(card, "  1  ");
    EXPECT_EQ(card.FontSize(), designed) << "a short label keeps the card's size";
}

// Regression: the same level showed another opponent after a relaunch.
TEST(LevelPlans, ARelaunchedLevelShowsTheSameOpponent) {
    std::string first;
    {
        ShippedScene scene(7, 11);
        first = ShippedScene::Card().GetText();
    }
    ShippedScene again(7, 12345);
    EXPECT_EQ(ShippedScene::Card().GetText(), first);
    EXPECT_EQ(first, "MuffinMarauder");
}
