#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Api.h"
#include "engine/ui/UiSystem.h"
#include "game/assembly/AddingItemMenuSystem.h"
#include "game/assembly/GunItemComponent.h"
#include "game/assembly/HUDSystem.h"
#include "game/assembly/IAddingMenuItem.h"
#include "game/assembly/ItemDragHandlerComponent.h"
#include "game/assembly/PlaneComponent.h"
#include "game/framework/Bootstrap.h"
#include "game/scene/GameScene.h"

using namespace Velkor;

namespace {

// The shipped game scene, headless, for a player who has completed `completedLevels` levels.
class GameSceneDetails : public ::testing::TestWithParam<int> {
protected:
    void Load() {
        engine.GetPrefs().SetString(
            "saveKey", "{\"completedLevelCount\": " + std::to_string(GetParam()) + "}");
        engine.Module<engine::ui::UiSystem>().SetScreenSize(540, 960);
        RegisterGameScene(engine.Scenes(), 0, GAME_ASSETS_DIR);
        engine.LoadSceneNow(0);
        engine.RunFrames(3);
    }

    engine::Engine engine;
    engine::LogCapture log;
};

std::multiset<std::string> Names(const std::vector<IAddingMenuItem*>& items) {
    std::multiset<std::string> names;
    for (IAddingMenuItem* item : items) {
        const std::string& name = item->ItemObject()->Name();  // "Gun(Clone)"
        names.insert(name.substr(0, name.find('(')));
    }
    return names;
}

}  // namespace

// Each level's menu offers its own detail set in locked slots, and the main enemy carries the
// same guns and chainsaws on its mounting points.
TEST_P(GameSceneDetails, TheMenuAndTheEnemyCarryTheLevelsSet) {
    Load();
    auto* menu = Bootstrap::GetSystem<AddingItemMenuSystem>();
    auto* hud = Bootstrap::GetSystem<HUDSystem>();
    std::multiset<std::string> set;
    for (const auto& prefab : menu->itemsPrefabs) set.insert(prefab->Name());
    EXPECT_EQ(Names(menu->mItems), set);
    ASSERT_EQ(hud->itemDragHandlers.size(), set.size());
    for (const auto& slot : hud->itemDragHandlers) EXPECT_TRUE(slot->IsLocked());

    // The level's main enemy, whichever machine the level brings.
    const PlaneComponent* plane = nullptr;
    for (const auto* machine : engine::FindObjectsOfType<PlaneComponent>()) {
        if (machine->planeIndex == 1) plane = machine;
    }
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->gunItemComponents.size(), set.count("Gun"));
    EXPECT_EQ(plane->attackItemComponents.size(), set.count("Chainsaw"));
    for (const auto& gun : plane->gunItemComponents) EXPECT_LT(gun->ShotDirection().x, -0.99f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The shop's grid says each page it adds, as a warning of its own.
    for (const auto& line : log.Texts(engine::LogLevel::Warning))
        if (line != "Adding new page") ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Levels, GameSceneDetails, ::testing::Values(0, 11), [](const auto& param) {
    return "Completed" + std::to_string(param.param);
});
