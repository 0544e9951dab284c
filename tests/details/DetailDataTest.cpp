#include <filesystem>
#include <set>
#include <string>

#include "game/assembly/AddingItemMenuSystem.h"
#include "game/assembly/AttackItemComponent.h"
#include "game/assembly/DetailsAsset.h"
#include "game/assembly/EnemyMachineBuilder.h"
#include "game/assembly/GunItemComponent.h"
#include "game/assembly/SpawningPointsComponent.h"
#include "game/scene/DetailModels.h"
#include "game/scene/DetailsData.h"
#include "tests/details/DetailsFixture.h"

using namespace Velkor;

namespace {

const std::vector<DetailDefinition> kKnown = [] {
    DetailDefinition gun;
    gun.name = "Gun";
    DetailDefinition saw;
    saw.name = "Chainsaw";
    saw.kind = EDetailKind::Chainsaw;
    return std::vector<DetailDefinition>{gun, saw};
}();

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
    ASSERT_FALSE(levels);
    EXPECT_EQ(levels.Error().File(), "details/levels.json");
    EXPECT_EQ(levels.Error().Field(), c.field);
}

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
                  "itemsPrefabsVariations[0].bonus"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DetailFile, RejectsUnknownKindsDuplicatesAndBadReloads) {
    const auto kind = DetailsAsset::ParseDetails(
        R"({"details": [{"name": "Gun", "kind": "laser"}]})", "details/details.json");
    ASSERT_FALSE(kind);
    EXPECT_EQ(kind.Error().Field(), "details[0].kind");
    const auto twice = DetailsAsset::ParseDetails(
        R"({"details": [{"name": "Gun", "kind": "gun"}, {"name": "Gun", "kind": "gun"}]})",
        "details/details.json");
    ASSERT_FALSE(twice);
    EXPECT_EQ(twice.Error().Field(), "details[1].name");
    const auto reload = DetailsAsset::ParseDetails(
        R"({"details": [{"name": "Gun", "kind": "gun", "minTimeForRechanger": 2,
                         "maxTimeForRechanger": 1}]})",
        "details/details.json");
    ASSERT_FALSE(reload);
    EXPECT_EQ(reload.Error().Field(), "details[0].maxTimeForRechanger");
}

// The shipped data: at least ten levels, the first ones a gun and a top propeller, later ones
// richer, every set carried by the first enemy.
TEST(ShippedDetails, LoadAndGrowRicherOverTheLevels) {
    const DetailsData data = DetailsData::Load(GAME_ASSETS_DIR);
    ASSERT_GE(data.levels.size(), 10u);
    EXPECT_EQ(data.levels[0], (std::vector<std::string>{"Gun", "TopPropeller"}));
    std::set<std::string> late(data.levels.back().begin(), data.levels.back().end());
    EXPECT_EQ(late, (std::set<std::string>{"Gun", "Chainsaw", "TopPropeller", "BackPropeller"}));
    EXPECT_GT(data.levels.back().size(), data.levels.front().size());
}

TEST(ShippedDetails, ALevelTheEnemyCannotCarryStopsStartUp) {
    const DetailsData data = DetailsData::Load(GAME_ASSETS_DIR);
    EnemyMachineDefinition small = data.enemy;
    small.gunPoints.resize(1);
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
    holder->SetActive(false);
    DetailDefinition gunData;
    gunData.name = "Gun";
    DetailDefinition sawData;
    sawData.name = "Saw";
    sawData.kind = EDetailKind::Chainsaw;
    DetailDefinition rotorData;
    rotorData.name = "Rotor";
    rotorData.kind = EDetailKind::TopPropeller;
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
    def.gunPoints = {{1, 0}};
    def.chainsawPoints = {{0, 0}};
    engine::GameObject* ball = BallTemplate(kBallSize);
    PlaneComponent* first = EnemyMachineBuilder::Build(def, *ball, 1);
    PlaneComponent* second = EnemyMachineBuilder::Build(def, *ball, 2);
    level->SetEnemiesPlanes({first, second});
    second->gunItemComponents.emplace_back(gun->GetComponent<GunItemComponent>());
    EXPECT_EQ(first->ballsComponents.size(), 2u);
    EXPECT_EQ(first->ballsComponents[1]->planeIndex(), 1);

    auto* menu = AddSystem<AddingItemMenuSystem>();
    ItemsPrefabsVariation set;
    set.itemsPrefabs = {gun, saw, gun, rotor};
    menu->itemsPrefabsVariations = {set};
    menu->OnInit();

    ASSERT_EQ(first->gunItemComponents.size(), 1u);
    ASSERT_EQ(first->attackItemComponents.size(), 1u);
    EXPECT_TRUE(second->gunItemComponents.empty());
    EXPECT_TRUE(second->attackItemComponents.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "the second gun; a rotor is no mistake";

    GunItemComponent& mounted = *first->gunItemComponents[0];
    const glm::vec3 point = first->transform().Find("GunPoint")->Position();
    EXPECT_LT(glm::distance(mounted.Anchor()->Position(), point), 1e-4f);
    EXPECT_NEAR(mounted.ShotDirection().x, -1.0f, 1e-5f) << "faces the player";
    EXPECT_FLOAT_EQ(mounted.minTimeForRechanger, 1.6f);
    EXPECT_FLOAT_EQ(mounted.maxTimeForRechanger, 2.1f);
    EXPECT_EQ(first->attackItemComponents[0]->planeIndex, 1);
    EXPECT_EQ(menu->mItems.size(), 4u) << "the player's menu has the whole set";
}
