// The choices a level makes at its start: which enemy and which look it brings, what the
// opponent's card says, and how the enemies are placed and indexed.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Api.h"
#include "engine/core/RandomSource.h"
#include "game/battle/LoadEnemieSystem.h"
#include "game/battle/LoadEnvironmentSystem.h"
#include "game/battle/PlayersNames.h"
#include "game/battle/PrepareMovingSystem.h"
#include "game/framework/EventManager.h"
#include "game/framework/InjectionSlots.h"
#include "game/machine/PlaneComponent.h"

using namespace Velkor;

// The scene's index is 0 and the plan's is 1 in both calls, so the result alone tells which of
// them was used.
TEST(MatchStartRules, TheLookIsThePlansUnlessTheSceneFixesOne) {
    EXPECT_EQ(LoadEnvironmentSystem::GetLoadingVariant(false, 0, 1), 1);
    EXPECT_EQ(LoadEnvironmentSystem::GetLoadingVariant(true, 0, 1), 0) << "a fixed look";
}

TEST(MatchStartRules, NamesAreTakenOffTheListAndEachLevelHasItsOwn) {
    engine::Engine engine;
    auto* names = engine::GameObject::Create("Names")->AddComponent<PlayersNames>();
    ASSERT_EQ(names->NamesList.size(), 64u);
    // A set drops duplicates, so a size of 64 proves that all the names on the list differ.
    EXPECT_EQ(std::set<std::string>(names->NamesList.begin(), names->NamesList.end()).size(), 64u);
    const std::string name = names->Names(true);
    EXPECT_NE(std::find(PlayersNames::BuiltIn().begin(), PlayersNames::BuiltIn().end(), name),
              PlayersNames::BuiltIn().end());
    EXPECT_EQ(names->NamesList.size(), 63u) << "a name is not used twice in one scene";
    // An exhausted list must give an empty name rather than fail on a pick from nothing.
    names->NamesList.clear();
    EXPECT_EQ(names->Names(true), "");
    // A level's own name does not depend on the game's random source.
    const std::string level9 = PlayersNames::ForLevel(9);
    // Reseeding between the two calls would change the second name if it were drawn from the
    // shared generator.
    engine::Random::InitState(7);
    EXPECT_EQ(PlayersNames::ForLevel(9), level9);
}

namespace {

// A scene of one hub and the enemy loader, with one-ball templates.
struct Loader {
    // Declared first, so it exists before the constructor creates any objects and is destroyed
    // after the other members.
    engine::Engine engine;
    std::shared_ptr<GameData> game = std::make_shared<GameData>();
    std::shared_ptr<PlayerData> player = std::make_shared<PlayerData>();
    LoadEnemieSystem* system = nullptr;

    // Every system injected through here shares the same game and player data. That is how the
    // enemies stored by the loader reach the moving system in the last test.
    void Inject(GameSystem& target) const {
        const InjectionSlots slots = target.CollectSlots();
        slots.Offer(game);
        slots.Offer(player);
    }

    /// The level's plan: main template `enemy`, then `smallEnemies` small ones.
    Loader(int enemy, std::vector<int> smallEnemies) {
        engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        engine::GameObject* templates = engine::GameObject::Create("Templates");
        // The parent is inactive, so the templates below it are inactive in the hierarchy and
        // don't act as machines of the scene themselves.
        templates->SetActive(false);
        // Builds a root with a plane component linked to a pilot on a child object, the least that
        // the index checks need. The scale of 2 shows whether shrinking multiplies the template's
        // scale or overwrites it.
        const auto machine = [&](const char* name) {
            engine::GameObject* root = engine::GameObject::Create(name, &templates->transform());
            root->AddComponent<PlaneComponent>()->characterComponent =
                engine::GameObject::Create("Pilot", &root->transform())
                    ->AddComponent<CharacterComponent>();
            root->transform().SetLocalScale(glm::vec3(2.0f));
            return engine::Ref<engine::GameObject>(root);
        };
        system = engine::GameObject::Create("Loader")->AddComponent<LoadEnemieSystem>();
        system->SetEnemiePrefabs({machine("A"), machine("B"), machine("C")});
        system->SetSmallEnemiesPrefabs({machine("Small")});
        std::vector<engine::Ref<engine::Transform>> points;
        // The points stand at x = 0, 10 and 20, so each small enemy's position tells which point
        // it was given.
        for (int k = 0; k < 3; ++k) {
            engine::GameObject* point = engine::GameObject::Create("Point");
            point->transform().SetPosition({10.0f * static_cast<float>(k), 5.0f, 0.0f});
            points.emplace_back(&point->transform());
        }
        system->SetSmallEnemiesPoints(points);
        // The plan starts out empty and has to be created before its fields are written.
        game->levelPlan.emplace();
        game->levelPlan->enemy = enemy;
        game->levelPlan->smallEnemies = std::move(smallEnemies);
        // Only hands over the data; each test calls OnInit itself, once the plan is complete.
        Inject(*system);
    }
};

}  // namespace

TEST(MatchStartRules, SmallEnemiesAreShrunkPlacedAndIndexedAfterTheMainOne) {
    Loader loader(2, {0, 0, 0});
    loader.system->OnInit();
    EXPECT_EQ(loader.player->currentLevelIndex, 2);
    const auto& enemies = loader.game->enemiesPlanes();
    ASSERT_EQ(enemies.size(), 4u);
    // The plan's index counts from zero, so 2 picks the third template.
    EXPECT_EQ(enemies[0]->gameObject()->Name(), "C");
    EXPECT_EQ(enemies[0]->planeIndex, 1);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Slot 0 holds the main enemy, so small enemy k sits in slot k + 1. Plane indexes run one
        // ahead of the slots: the main enemy has 1 and the small ones 2, 3 and 4.
        const PlaneComponent& small = *enemies[static_cast<size_t>(k) + 1];
        EXPECT_EQ(small.planeIndex, k + 2);
        // Its pilot knows its machine from the start: its own hull must not count as a hit.
        EXPECT_EQ(small.characterComponent->planeIndex, k + 2);
        // The template's own scale is kept and multiplied: 2 * 0.8 = 1.6.
        EXPECT_FLOAT_EQ(small.transform().LocalScale().x, 2.0f * 0.8f);
        EXPECT_FLOAT_EQ(small.transform().Position().x, 10.0f * static_cast<float>(k));
    }
}

TEST(MatchStartRules, WithNoSmallEnemiesTheMainOneHasTheOnlyEnemyChannel) {
    Loader loader(0, {});
    // The loader has to run before the moving system, which sizes the speed channels from the
    // enemies already in the shared game data.
    loader.system->OnInit();
    ASSERT_EQ(loader.game->enemiesPlanes().size(), 1u);
    auto* moving = engine::GameObject::Create("Moving")->AddComponent<PrepareMovingSystem>();
    loader.Inject(*moving);
    moving->OnInit();
    // The main enemy's plane index is 1, so two entries are just enough to reach it, with none
    // left over for small enemies.
    EXPECT_EQ(EventManager::Instance()->normalVerticalSpeed.size(), 2u);
    EXPECT_EQ(EventManager::Instance()->normalHorisontalSpeed.size(), 2u);
}
