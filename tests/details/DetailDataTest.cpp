/*
 * Checks detail, level and enemy data from its JSON text to the machines fitted from it. The first
 * tests feed faulty text to the DetailsAsset parsers and compare the file and field path in the
 * returned error. The next ones load the shipped files and check the levels against the enemy's
 * mounting points. The last skips the files: it builds templates and two enemies by hand,
 * registers the enemies with the level, and only then initialises the menu system, which fits the
 * level's set to the first enemy.
 */
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "game/assembly/AddingItemMenuSystem.h"
#include "game/assembly/AttackItemComponent.h"
#include "game/assembly/DetailsAsset.h"
#include "game/assembly/EnemyMachineBuilder.h"
#include "game/assembly/GunItemComponent.h"
#include "game/assembly/SpawningPointsComponent.h"
#include "game/assembly/TopPropellerItemComponent.h"
#include "game/scene/DetailKindsTable.h"
#include "game/scene/DetailModels.h"
#include "game/scene/DetailsData.h"
#include "tests/details/DetailsFixture.h"

using namespace Velkor;

namespace {

// Level files refer to details by name, not by kind, so "Gun" and "Chainsaw" are the only names
// the level cases can use without an error.
const std::vector<DetailDefinition> kKnown = [] {
    DetailDefinition gun;
    gun.name = "Gun";
    gun.kind = DetailKindsTable::Standard().Find(GunItemComponent::kKind);
    DetailDefinition saw;
    saw.name = "Chainsaw";
    saw.kind = DetailKindsTable::Standard().Find(AttackItemComponent::kKind);
    return std::vector<DetailDefinition>{gun, saw};
}();

// Brings results of different value types to one type, so that both parsers can stand in the same
// conditional expression below. A good result gives an empty optional.
template <class T>
std::optional<AssetError> ErrorOf(const AssetResult<T>& result) {
    if (result) return std::nullopt;
    return result.Error();
}

// More levels than any game needs.
const std::string kTooManyLevels = [] {
    // One entry here and 1000 from the loop make 1001. Each is valid by itself, so only their
    // number can be refused.
    std::string text = R"({"itemsPrefabsVariations": [{"itemsPrefabs": ["Gun"]})";
    for (int i = 0; i < 1000; ++i) text += R"(, {"itemsPrefabs": ["Gun"]})";
    return text + "]}";
}();

// Holds plain pointers, so the text must outlive the tests: literals do, and so does the
// namespace-scope kTooManyLevels. The name becomes part of the test's name and must keep to
// letters, digits and underscores.
struct BadLevels {
    const char* name;
    const char* text;
    const char* field;
};

}  // namespace

// A level list that names an unknown detail, or is shaped wrong, stops start-up naming the file
// and the field.
class BadLevelFile : public ::testing::TestWithParam<BadLevels> {};

TEST_P(BadLevelFile, NamesTheFileAndTheField) {
    const BadLevels& c = GetParam();
    auto levels = DetailsAsset::ParseLevels(c.text, "details/levels.json", kKnown);
    // Stops here if the text was accepted, since there would be no error to read below.
    ASSERT_FALSE(levels);
    EXPECT_EQ(levels.Error().File(), "details/levels.json");
    EXPECT_EQ(levels.Error().Field(), c.field);
}

// Paths count from 0: in UnknownDetail the second level's second name is "Laser", which gives
// itemsPrefabsVariations[1].itemsPrefabs[1]. An empty list is reported as the list itself, an
// unknown key under its own name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLevelFile,
    ::testing::Values(
        BadLevels{"UnknownDetail",
                  R"({"itemsPrefabsVariations": [{"itemsPrefabs": ["Gun"]},
                                                 {"itemsPrefabs": ["Gun", "Laser"]}]})",
                  "itemsPrefabsVariations[1].itemsPrefabs[1]"},
        BadLevels{"NotAName", R"({"itemsPrefabsVariations": [{"itemsPrefabs": [3]}]})",
                  "itemsPrefabsVariations[0].itemsPrefabs[0]"},
        BadLevels{"EmptySet", R"({"itemsPrefabsVariations": [{"itemsPrefabs": []}]})",
                  "itemsPrefabsVariations[0].itemsPrefabs"},
        BadLevels{"NoLevels", R"({"itemsPrefabsVariations": []})", "itemsPrefabsVariations"},
        BadLevels{"MisspeltField",
                  R"({"itemsPrefabsVariations": [{"itemsPrefabs": ["Gun"], "bonus": 1}]})",
                  "itemsPrefabsVariations[0].bonus"},
        BadLevels{"TooManyLevels", kTooManyLevels.c_str(), "itemsPrefabsVariations"}),
    [](const auto& param) { return std::string(param.param.name); });

// A bad detail or enemy file stops start-up naming the file and the field; numbers far beyond
// any level (a detail as big as the world, a blade spun to infinity) are bad too.
TEST(DetailAndEnemyFiles, RejectBadFieldsNamingFileAndField) {
    // A repeated name is blamed on the second entry, and a minimum of 2 above a maximum of 1 on
    // the maximum. Several enemy rows also lack a pilot yet expect another field, so the order of
    // the parser's checks matters: position, balls and gunPoints must be reported before the
    // missing pilot. The last two rows have no position, and that must not be reported.
    struct Case {
        const char* file;
        const char* text;
        const char* field;
    } cases[] = {
        {DetailsData::kDetailsFile, R"({"details": [{"name": "Gun", "kind": "laser"}]})",
         "details[0].kind"},
        {DetailsData::kDetailsFile,
         R"({"details": [{"name": "Gun", "kind": "gun"}, {"name": "Gun", "kind": "gun"}]})",
         "details[1].name"},
        {DetailsData::kDetailsFile,
         R"({"details": [{"name": "Gun", "kind": "gun", "minTimeForRechanger": 2,
                          "maxTimeForRechanger": 1}]})",
         "details[0].maxTimeForRechanger"},
        {DetailsData::kDetailsFile,
         R"({"details": [{"name": "Gun", "kind": "gun", "size": 1e30}]})", "details[0].size"},
        {DetailsData::kDetailsFile,
         R"({"details": [{"name": "Gun", "kind": "gun", "maxTimeForRechanger": 1e9}]})",
         "details[0].maxTimeForRechanger"},
        {DetailsData::kDetailsFile,
         R"({"details": [{"name": "Gun", "kind": "gun", "bulletSizeMultiplyer": 1e30}]})",
         "details[0].bulletSizeMultiplyer"},
        {DetailsData::kDetailsFile,
         R"({"details": [{"name": "Saw", "kind": "chainsaw", "bladeSpinSpeed": -1e30}]})",
         "details[0].bladeSpinSpeed"},
        {DetailsData::kDetailsFile,
         R"({"details": [{"name": "Fan", "kind": "backPropeller", "increasingSpeedSpeed": 1e9}]})",
         "details[0].increasingSpeedSpeed"},
        {DetailsData::kEnemyFile, R"({"name": "E", "position": [0, 0], "balls": []})", "balls"},
        {DetailsData::kEnemyFile, R"({"name": "E", "position": [1e30, 0], "balls": [[0, 0]]})",
         "position"},
        // A float cannot hold 1e39: once read as infinity.
        {DetailsData::kEnemyFile, R"({"name": "E", "position": [0, 0], "balls": [[0, 1e39]]})",
         "balls[0]"},
        {DetailsData::kEnemyFile,
         R"({"name": "E", "position": [0, 0], "balls": [[0, 0]], "gunPoints": [[0, 0], 1]})",
         "gunPoints[1]"},
        {DetailsData::kEnemyFile, R"({"name": "E", "balls": [[0, 0], [1, 0]]})", "pilot"},
        // A ball far from the rest would hang in the air welded to nothing.
        {DetailsData::kEnemyFile,
         R"({"name": "E", "balls": [[0, 0], [1, 0], [40, 0]], "pilot": [0, 2]})", "balls[2]"},
    };
    // The file name chooses the parser. Wrapping one side in std::string makes that a comparison
    // of characters, not of pointers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const std::optional<AssetError> error =
            c.file == std::string(DetailsData::kEnemyFile)
                ? ErrorOf(DetailsAsset::ParseEnemy(c.text, c.file, DetailKindsTable::Standard()))
                : ErrorOf(DetailsAsset::ParseDetails(c.text, c.file, DetailKindsTable::Standard()));
        // A row that is wrongly accepted ends the whole test, so later rows are not tried.
        ASSERT_TRUE(error);
        EXPECT_EQ(error->File(), c.file);
        EXPECT_EQ(error->Field(), c.field);
    }
}

// The shipped data: at least ten levels, the first ones a gun and a top propeller, later ones
// richer, every set carried by the first enemy.
TEST(ShippedDetails, LoadAndGrowRicherOverTheLevels) {
    const DetailsData data = DetailsData::Load(GAME_ASSETS_DIR);
    // Must stop the test on failure, because the first and last levels are read below.
    ASSERT_GE(data.levels.size(), 10u);
    EXPECT_EQ(data.levels[0].itemsPrefabs, (std::vector<std::string>{"Gun", "TopPropeller"}));
    const std::vector<std::string>& last = data.levels.back().itemsPrefabs;
    // The set drops repeats and order: the last level must offer exactly these four details,
    // however many of each. The size check below does count repeats.
    std::set<std::string> late(last.begin(), last.end());
    EXPECT_EQ(late, (std::set<std::string>{"Gun", "Chainsaw", "TopPropeller", "BackPropeller"}));
    EXPECT_GT(last.size(), data.levels.front().itemsPrefabs.size());
}

TEST(ShippedDetails, ALevelTheEnemyCannotCarryStopsStartUp) {
    const DetailsData data = DetailsData::Load(GAME_ASSETS_DIR);
    // A copy, so that only the mounting points differ from the shipped enemy.
    EnemyMachineDefinition small = data.enemy;
    for (auto& places : small.mountingPoints) {
        // With one gun place left, levels asking for a single gun still pass and the first one
        // asking for two must fail.
        if (places.kind == GunItemComponent::kKind) places.points.resize(1);
    }
    // The fault is reported against the level file, although it was the enemy that changed.
    const auto error = DetailsAsset::CheckEnemyMounting(data.levels, DetailsData::kLevelsFile,
                                                        data.details, small);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->File(), "details/levels.json");
    EXPECT_EQ(error->Field(), "itemsPrefabsVariations[3].itemsPrefabs");  // the first two-gun level
}

// The first enemy gets the level's guns and chainsaws on its mounting points, turned to face the
// player and with slower reloads; what does not fit is left off. Further enemies get none.
TEST_F(DetailsTest, EnemiesAreFittedWithinTheirMountingPoints) {
    engine::GameObject* holder = engine::GameObject::Create("Templates");
    // Everything built under the holder is inactive through it, so the templates take no part in
    // the scene themselves.
    holder->SetActive(false);
    const DetailKinds& kinds = DetailKindsTable::Standard();
    DetailDefinition gunData;
    gunData.name = "Gun";
    gunData.kind = kinds.Find(GunItemComponent::kKind);
    DetailDefinition sawData;
    sawData.name = "Saw";
    sawData.kind = kinds.Find(AttackItemComponent::kKind);
    DetailDefinition rotorData;
    rotorData.name = "Rotor";
    rotorData.kind = kinds.Find(TopPropellerItemComponent::kKind);
    engine::GameObject* gun =
        DetailModels::Build(gunData, nullptr, kBallSize, &holder->transform());
    engine::GameObject* saw =
        DetailModels::Build(sawData, nullptr, kBallSize, &holder->transform());
    engine::GameObject* rotor =
        DetailModels::Build(rotorData, nullptr, kBallSize, &holder->transform());

    EnemyMachineDefinition def;
    def.name = "Enemy";
    def.position = {10, 0};
    def.balls = {{0, 0}, {1, 0}};
    // One place per kind: the gun's on the second ball at (1, 0), the chainsaw's on the first at
    // (0, 0). The set below asks for two guns, so one cannot fit.
    def.mountingPoints = {{"gun", {{1, 0}}}, {"chainsaw", {{0, 0}}}};
    engine::GameObject* ball = BallTemplate(kBallSize);
    // The last argument is the machine's index, which its balls and later its mounted details must
    // carry.
    PlaneComponent* first = EnemyMachineBuilder::Build(def, *ball, 1);
    PlaneComponent* second = EnemyMachineBuilder::Build(def, *ball, 2);
    level->SetEnemiesPlanes({first, second});
    // Given a gun beforehand, so that the empty list expected below shows the menu cleared it, not
    // that the machine never had one.
    second->Add(gun->GetComponent<GunItemComponent>());
    EXPECT_EQ(first->ballsComponents.size(), 2u);
    EXPECT_EQ(first->ballsComponents[1]->planeIndex(), 1);

    auto* menu = AddSystem<AddingItemMenuSystem>();
    ItemsPrefabsVariation set;
    set.itemsPrefabs = {gun, saw, gun, rotor};
    // The set and the enemies must be in place before OnInit, which does the fitting.
    menu->itemsPrefabsVariations = {set};
    menu->OnInit();

    // Both lists are indexed below, so an empty one has to stop the test here.
    ASSERT_EQ(first->Details<Velkor::GunItemComponent>().size(), 1u);
    ASSERT_EQ(first->Details<Velkor::AttackItemComponent>().size(), 1u);
    EXPECT_TRUE(second->Details<Velkor::GunItemComponent>().empty());
    EXPECT_TRUE(second->Details<Velkor::AttackItemComponent>().empty());
    // The log is a fixture member, so a warning from building the templates or machines above
    // would count too.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "the second gun; a rotor is no mistake";

    GunItemComponent& mounted = *first->Details<Velkor::GunItemComponent>()[0];
    // The point hangs from a ball of the hull, so that the gun flies with it.
    const engine::Transform& point =
        *first->GetComponent<SpawningPointsComponent>()->mountingPoints.at("gun").points[0];
    // Compares the gun's anchor, not its own origin, with the mounting point.
    EXPECT_LT(glm::distance(mounted.Anchor()->Position(), point.Position()), 1e-4f);
    // Ball 1 is the one at (1, 0), directly under the gun's point.
    EXPECT_TRUE(mounted.transform().IsChildOf(&first->ballsComponents[1]->transform()));
    EXPECT_NEAR(mounted.ShotDirection().x, -1.0f, 1e-5f) << "faces the player";
    // A gun with default data waits between 0.5 and 1.0 in the reload test. Here both bounds are
    // 1.1 higher, 0.5 + 1.1 = 1.6 and 1.0 + 1.1 = 2.1, so the range is moved, not stretched.
    EXPECT_FLOAT_EQ(mounted.minTimeForRechanger, 1.6f);
    EXPECT_FLOAT_EQ(mounted.maxTimeForRechanger, 2.1f);
    EXPECT_EQ(first->Details<Velkor::AttackItemComponent>()[0]->planeIndex, 1);
    // Gun, saw, gun and rotor: the repeated gun counts twice, and what the enemy could not carry
    // is still offered to the player.
    EXPECT_EQ(menu->mItems.size(), 4u) << "the player's menu has the whole set";
}
