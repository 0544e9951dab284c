#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/assembly/AddingItemMenuSystem.h"
#include "game/assembly/AttackItemComponent.h"
#include "game/assembly/GunItemComponent.h"
#include "game/assembly/HUDSystem.h"
#include "game/assembly/IAddingMenuItem.h"
#include "game/assembly/ItemDragHandlerComponent.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/AutoplayScene.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"
#include "game/scene/GameScene.h"
#include "tests/GameSceneHarness.h"

using namespace Velkor;

namespace {

// The shipped game scene, headless, for a player who has completed `completedLevels` levels.
class GameSceneDetails : public ::testing::TestWithParam<int> {
protected:
    void Load() {
        engine.GetPrefs().SetString("saveKey", RecordAfterLevels(GetParam()));
        BootGameScene(engine);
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
    EXPECT_EQ(plane->Details<Velkor::GunItemComponent>().size(), set.count("Gun"));
    EXPECT_EQ(plane->Details<Velkor::AttackItemComponent>().size(), set.count("Chainsaw"));
    for (const auto& gun : plane->Details<Velkor::GunItemComponent>())
        EXPECT_LT(gun->ShotDirection().x, -0.99f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The shop's grid says each page it adds, as a warning of its own.
    for (const auto& line : log.Texts(engine::LogLevel::Warning))
        if (line != "Adding new page") ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Levels, GameSceneDetails, ::testing::Values(0, 11), [](const auto& param) {
    return "Completed" + std::to_string(param.param);
});

namespace {

// Level 3 of the shipped scene at 540 x 960, its hull drawn by the bot (which then stops), for
// gestures of a test's own.
class GameSceneMenuInput : public ::testing::Test {
protected:
    GameSceneMenuInput() {
        engine.GetPrefs().SetString("saveKey", RecordAfterLevels(2));
        AutoplayBot::Settings settings;
        settings.placeDetails = false;
        auto bot = std::make_shared<AutoplayBot>(settings);
        BootGameScene(engine, GameSceneBoot().Finger(bot).Frames(0));
        auto& input = engine.Module<engine::InputModule>();
        for (int i = 0; i < 1500 && !bot->Finished(); ++i) engine.Frame();
        input.SetSource(script);
        hud = Bootstrap::GetSystem<HUDSystem>();
        menu = Bootstrap::GetSystem<AddingItemMenuSystem>();
    }

    /// A point given as the tester gives it: pixels from the top-left corner of the window.
    static glm::vec2 FromTop(float x, float y) { return {x, 960.0f - y}; }
    glm::vec2 SlotPosition(size_t index) {
        glm::vec2 min, max;
        hud->itemDragHandlers.at(index)->GetComponent<engine::ui::RectTransform>()->WorldBounds(
            min, max);
        return (min + max) * 0.5f;
    }
    glm::vec2 BallOnScreen() const {
        const glm::vec3 p =
            engine::Camera::Main()->WorldToScreenPoint(AutoplayScene().Balls().front());
        return {p.x, p.y};
    }
    /// A finger's drag over `frames` frames, then frames enough for a stroke's balls.
    void Drag(glm::vec2 from, glm::vec2 to, int frames = 20) {
        script->Drag(engine::Time::FrameCount() + 1, from, to, frames);
        engine.RunFrames(frames + 2);
    }

    engine::Engine engine;
    engine::LogCapture log;
    std::shared_ptr<engine::ScriptedInputSource> script =
        std::make_shared<engine::ScriptedInputSource>();
    HUDSystem* hud = nullptr;
    AddingItemMenuSystem* menu = nullptr;
};

}  // namespace

// Regression: a press on the detail menu that missed a slot, or landed where a slot had been,
// drew balls onto the machine once the finger slid onto the surface.
TEST_F(GameSceneMenuInput, PressesOnTheMenuDrawNoBalls) {
    ASSERT_TRUE(EventManager::Instance()->allDetailConntected);
    ASSERT_EQ(menu->mItems.size(), 3u);  // gun, top and back propellers
    const glm::vec2 gunSlot = SlotPosition(0);
    const glm::vec2 rotorSlot = SlotPosition(1);
    Drag(gunSlot, BallOnScreen());
    ASSERT_EQ(menu->mItems.size(), 2u) << "the gun is on the hull";
    EXPECT_EQ(SlotPosition(0), rotorSlot) << "the slots left have not moved";

    const size_t balls = AutoplayScene().Balls().size();
    struct Gesture {
        const char* what;
        glm::vec2 from, to;
    } gestures[] = {
        {"the tester's drag, within a second of the drop", FromTop(270, 722), FromTop(200, 500)},
        {"from where the gun's slot was", gunSlot, FromTop(200, 500)},
        {"from the menu below its slots", FromTop(100, 820), FromTop(120, 420)},
        {"from the menu's edge", FromTop(30, 700), FromTop(60, 380)},
    };
    for (const Gesture& g : gestures) {
        Drag(g.from, g.to);
        engine.RunFrames(30);
        EXPECT_EQ(AutoplayScene().Balls().size(), balls) << g.what;
    }
    // The surface itself still draws.
    Drag(FromTop(120, 300), FromTop(420, 300));
    engine.RunFrames(30);
    EXPECT_GT(AutoplayScene().Balls().size(), balls);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
