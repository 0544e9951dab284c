// The bot plays the assembly of the first ten levels headless, through pointer events alone: the
// hull reaches every check point, every detail of the level's set ends on a ball of the hull, the
// last one is announced once, and nothing is logged as an error.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/assembly/AddingItemMenuSystem.h"
#include "game/assembly/AddingMenuItemComponent.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/AutoplayScene.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/EventManager.h"
#include "game/machine/BallComponent.h"
#include "game/machine/PlaneComponent.h"
#include "game/machine/SpawningObjectComponent.h"
#include "game/scene/GameScene.h"

namespace {

using Velkor::AutoplayBot;

constexpr int kLevels = 10;
constexpr int kFrameLimit = 3000;  // 50 s of play; a level takes a few seconds

struct LevelRun {
    engine::Engine engine;
    engine::LogCapture log;
    std::shared_ptr<AutoplayBot> bot = std::make_shared<AutoplayBot>();
    int allDetailsAdded = 0;
    size_t hullBalls = 0;  // when the hull was done and the details came next

    explicit LevelRun(int completedLevelCount) {
        engine::Screen::SetSize(540, 960);
        engine.Module<engine::ui::UiSystem>().SetScreenSize(540, 960);
        auto& input = engine.Module<engine::InputModule>();
        input.FeedUi(engine.Module<engine::ui::UiEventSystem>());
        engine::Prefs::SetString(
            "saveKey", "{\"completedLevelCount\":" + std::to_string(completedLevelCount) + "}");
        Velkor::RegisterGameScene(engine.Scenes(), 0, GAME_ASSETS_DIR);
        engine.LoadSceneNow(0);
        input.SetSource(bot);
        Velkor::EventManager::Instance()->OnAllDetailsAdded.Add([this] { ++allDetailsAdded; });
    }

    void Play() {
        for (int i = 0; i < kFrameLimit && !bot->Finished(); ++i) {
            engine.Frame();
            if (hullBalls == 0 && bot->CurrentStep() == AutoplayBot::Step::DragDetail)
                hullBalls = Velkor::AutoplayScene().Balls().size();
        }
        engine.RunFrames(30);  // anything the last drop set off has run
    }
};

bool IsBallOf(const Velkor::PlaneComponent& plane, const engine::Transform* t) {
    const auto* ball = t ? t->gameObject()->GetComponent<Velkor::BallComponent>() : nullptr;
    for (const auto& b : plane.ballsComponents) {
        if (ball && b.get() == ball) return true;
    }
    return false;
}

Velkor::PlaneComponent& PlayerPlane() {
    for (auto* plane : engine::FindObjectsOfType<Velkor::PlaneComponent>()) {
        if (plane->planeIndex == 0 && !plane->spawningObjectComponents.empty()) return *plane;
    }
    throw std::runtime_error("no player machine");
}

// Details of the set that are not the menu's: the enemy's copies and the propeller stands that
// stand on the surface from the start.
bool IsFromTheMenu(const Velkor::AddingMenuItemComponent& detail) {
    const engine::GameObject& go = *detail.gameObject();
    const auto* machine = go.GetComponentInParent<Velkor::PlaneComponent>();
    return (!machine || machine->planeIndex == 0) &&
           !go.GetComponentInParent<Velkor::SpawningObjectComponent>();
}

TEST(Autoplay, PlaysTheAssemblyOfTheFirstTenLevels) {
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE("completedLevelCount " + std::to_string(level));
        LevelRun run(level);
        run.Play();
        ASSERT_TRUE(run.bot->Finished());
        EXPECT_FALSE(run.bot->GaveUp())
            << testing::PrintToString(run.log.Texts(engine::LogLevel::Warning));

        // Every check point connected: announced, shown on its marker, a ball in its zone.
        EXPECT_TRUE(Velkor::EventManager::Instance()->allDetailConntected);
        const Velkor::AutoplayScene scene;
        EXPECT_TRUE(scene.AllConnected());
        Velkor::PlaneComponent& plane = PlayerPlane();
        ASSERT_FALSE(plane.spawningObjectComponents.empty());
        for (const auto& object : plane.spawningObjectComponents) {
            for (int k = 0; k < object->CheckPointCount(); ++k)
                EXPECT_FALSE(object->BallsInZone(k).empty()) << object->gameObject()->Name() << k;
        }

        // Dragging a detail over the surface draws nothing.
        EXPECT_EQ(scene.Balls().size(), run.hullBalls);

        const auto* menu = Velkor::Bootstrap::GetSystem<Velkor::AddingItemMenuSystem>();
        const size_t setSize = menu->itemsPrefabs.size();
        EXPECT_GE(setSize, 2u);
        EXPECT_TRUE(menu->mItems.empty());
        size_t attached = 0;
        for (auto* detail : engine::FindObjectsOfType<Velkor::AddingMenuItemComponent>()) {
            if (!IsFromTheMenu(*detail)) continue;
            EXPECT_TRUE(IsBallOf(plane, detail->transform().Parent())) << detail->Name();
            ++attached;
        }
        EXPECT_EQ(attached, setSize);
        EXPECT_EQ(run.bot->DetailsPlaced(), static_cast<int>(setSize));
        EXPECT_EQ(run.allDetailsAdded, 1);
        EXPECT_EQ(run.log.Count(engine::LogLevel::Error), 0);
    }
}

}  // namespace
