// Every written level of the campaign, played headless in the shipped game scene: the bot draws
// its layout within the level's ink, places its details and starts the fight, which runs for a
// while, all with no error line in the log.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/DrawingUIScreen.h"
#include "game/framework/UIManager.h"
#include "game/machine/PlaneComponent.h"
#include "game/machine/SpawningObjectComponent.h"
#include "tests/GameSceneHarness.h"

namespace {

using Velkor::Bootstrap;
using Velkor::EGamestate;

constexpr int kWrittenLevels = 30;
constexpr int kDrawingFrameLimit = 3000;
constexpr int kFightFrames = 240;  // four seconds of the fight
constexpr int kSpareInk = 3;       // balls
constexpr int kFirstLevelsSpareInk = 10;

Velkor::GameData& Game() { return *Bootstrap::CurrentRecord<Velkor::GameData>(); }

std::string ErrorLines(const engine::LogCapture& log) {
    std::string lines;
    for (const std::string& line : log.Texts(engine::LogLevel::Error)) lines += line + "\n";
    return lines;
}

class WrittenLevel : public ::testing::TestWithParam<int> {};

TEST_P(WrittenLevel, IsDrawnWithItsInkAndFoughtWithoutAnError) {
    const int number = GetParam();
    engine::Engine engine;
    engine::LogCapture log;
    engine::Prefs::SetString("saveKey", RecordAfterLevels(number - 1));
    BootGameScene(engine, GameSceneBoot().Finger().Frames(2));
    const Velkor::LevelPlan& plan = Game().Plan();
    ASSERT_EQ(plan.number, number);
    EXPECT_EQ(Game().availableBallsCount, plan.ink) << "the pool holds the level's ink";

    auto bot = std::make_shared<Velkor::AutoplayBot>();
    engine.Module<engine::InputModule>().SetSource(bot);
    for (int i = 0; i < kDrawingFrameLimit && !bot->Finished(); ++i) engine.Frame();
    ASSERT_TRUE(bot->Finished()) << "the bot could not build the machine";
    EXPECT_FALSE(bot->GaveUp()) << "a check point stays out of reach of the level's ink";
    // A hand is less exact than the bot's planned stroke: every level leaves some ink over, and a
    // first-time player's level plenty.
    const int spare = plan.ink - Game().usedBallsCount;
    EXPECT_GE(spare, number <= 5 ? kFirstLevelsSpareInk : kSpareInk);

    Velkor::UIManager::GetUIScreen<Velkor::DrawingUIScreen>()
        ->StartGameButton()
        ->onClick()
        .Invoke();
    engine.RunFrames(2);
    ASSERT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Game);
    // The pilot, the feet and every stand of the layout hold on to the drawn hull.
    for (const auto& object : Game().playerPlane->spawningObjectComponents)
        EXPECT_FALSE(object->contactingBallsList.empty()) << object->gameObject()->Name();
    engine.RunFrames(kFightFrames);
    const EGamestate state = Bootstrap::GetCurrentGamestate();
    EXPECT_TRUE(state == EGamestate::Game || state == EGamestate::Result);
    EXPECT_EQ(Game().enemiesPlanes().size(), plan.smallEnemies.size() + 1);
    EXPECT_EQ(ErrorLines(log), "");
}

INSTANTIATE_TEST_SUITE_P(Campaign, WrittenLevel, ::testing::Range(1, kWrittenLevels + 1),
                         [](const auto& param) { return "Level" + std::to_string(param.param); });

}  // namespace
