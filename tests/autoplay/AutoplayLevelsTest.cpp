// The bot plays whole levels of the shipped game scene headless, through pointer events alone:
// the first levels one after another in one engine (a win leads to the next level and a loss to
// the same one again), and each later level from a record that has the earlier ones won; every
// level ends in a win or a loss within a bounded time, and nothing is logged as an error. A
// level that is never decided ends the run instead of hanging it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/MediationSdk.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/AutoplayLevels.h"
#include "game/scene/GameScene.h"

namespace {

using Velkor::AutoplayBot;
using Velkor::AutoplayLevels;

constexpr int kLevelsInARow = 4;         // the first levels, tutorials included, in one engine
constexpr int kLastLevel = 10;           // the later ones each on their own
constexpr int kMostAttempts = 12;        // levels played in a row, losses included
constexpr double kLevelSeconds = 120.0;  // simulated seconds a level may take, start to outcome
constexpr std::uint64_t kSeed = 9;

struct LevelsRun {
    engine::Engine engine;
    engine::LogCapture log;
    AutoplayLevels* levels = nullptr;

    LevelsRun(AutoplayBot::Settings bot, int attempts, double levelSeconds, int levelsWon = 0)
        : engine([] {
              engine::EngineConfig config;
              config.seed = kSeed;
              return config;
          }()) {
        engine::Screen::SetSize(540, 960);
        engine.Module<engine::ui::UiSystem>().SetScreenSize(540, 960);
        auto& input = engine.Module<engine::InputModule>();
        input.FeedUi(engine.Module<engine::ui::UiEventSystem>());
        levels = &engine.InstallModule(
            std::make_unique<AutoplayLevels>(attempts, levelSeconds, AutoplayLevels::Report{}));
        // The ads answer as in a headless run: watched to the end.
        engine.InstallModule(std::make_unique<Orvane::MediationSdk>(Orvane::EAdsPolicy::Watch));
        engine::Prefs::SetString("saveKey",
                                 "{\"completedLevelCount\":" + std::to_string(levelsWon) + "}");
        Velkor::RegisterGameScene(engine.Scenes(), 0, GAME_ASSETS_DIR);
        engine.LoadSceneNow(0);
        input.SetSource(std::make_shared<AutoplayBot>(bot));
    }

    bool Reached(int level) const {
        const auto& played = levels->Levels();
        return !played.empty() && played.back().level == level;
    }
};

void ExpectDecidedInTime(const AutoplayLevels::Level& level) {
    SCOPED_TRACE(AutoplayLevels::Line(level));
    EXPECT_TRUE(level.outcome == "win" || level.outcome == "loss");
    EXPECT_LT(level.simulatedSeconds, kLevelSeconds);
    EXPECT_NE(level.enemy, "none");
}

TEST(AutoplayLevels, TheBotPlaysTheFirstLevelsInARow) {
    LevelsRun run(AutoplayBot::WholeLevels(), kMostAttempts, kLevelSeconds);
    while (!run.levels->Finished() && !run.Reached(kLevelsInARow)) run.engine.Frame();

    const auto& played = run.levels->Levels();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front().level, 1);
    EXPECT_EQ(played.back().level, kLevelsInARow) << "the run stopped early";
    for (size_t i = 0; i < played.size(); ++i) {
        ExpectDecidedInTime(played[i]);
        if (i + 1 < played.size()) {
            EXPECT_EQ(played[i + 1].level, played[i].level + (played[i].outcome == "win" ? 1 : 0));
        }
    }
    EXPECT_EQ(run.log.Count(engine::LogLevel::Error), 0)
        << testing::PrintToString(run.log.Texts(engine::LogLevel::Error));
}

// Each later enemy, from a record with the levels before it won: one attempt is decided.
class LaterLevel : public testing::TestWithParam<int> {};

TEST_P(LaterLevel, IsDecidedInTime) {
    const int level = GetParam();
    LevelsRun run(AutoplayBot::WholeLevels(), 1, kLevelSeconds, level - 1);
    while (!run.levels->Finished()) run.engine.Frame();
    ASSERT_EQ(run.levels->Levels().size(), 1u);
    EXPECT_EQ(run.levels->Levels().front().level, level);
    ExpectDecidedInTime(run.levels->Levels().front());
    EXPECT_EQ(run.log.Count(engine::LogLevel::Error), 0)
        << testing::PrintToString(run.log.Texts(engine::LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(AutoplayLevels, LaterLevel,
                         testing::Range(kLevelsInARow + 1, kLastLevel + 1));

// The fight at phone size: over a whole seeded fight each main machine covers at least a tenth
// of the frame's height on average, and the player's machine never leaves the frame.
TEST(AutoplayLevels, TheFightShowsBothMachinesLargeAndThePlayersWhole) {
    constexpr int kLevel = 10;  // a large enemy
    LevelsRun run(AutoplayBot::WholeLevels(), 1, kLevelSeconds, kLevel - 1);
    while (!run.levels->Finished()) run.engine.Frame();
    ASSERT_EQ(run.levels->Levels().size(), 1u);
    const AutoplayLevels::Level& level = run.levels->Levels().front();
    const Velkor::CameraFramingMeter::Figures& framing = level.framing;
    SCOPED_TRACE(Velkor::CameraFramingMeter::Line(level.level, framing));
    // Every frame of the fight is measured, and none of the drawing or the result.
    EXPECT_NEAR(static_cast<double>(framing.frames), level.fightSeconds * 60.0, 2.0);
    EXPECT_GE(framing.playerHeight, 0.1);
    EXPECT_GE(framing.enemyHeight, 0.1);
    EXPECT_EQ(framing.playerOffScreen, 0.0);
    // The fight's first frames blend from the drawing's view, where a hull drawn from edge to
    // edge of the surface may graze the frame's side.
    EXPECT_LT(framing.playerCut, 0.01);
}

// A machine that is never steered does not win a later level: the enemy keeps above it and aims
// down at a still target. Guards against the enemy's chase flying it into the player's level guns,
// which once won these levels without a touch (the tall Tower of 19 rose into the still machine's
// raised gun and lost every fight to it).
class NeverSteered : public testing::TestWithParam<int> {};

TEST_P(NeverSteered, DoesNotWinALaterLevel) {
    AutoplayBot::Settings idle = AutoplayBot::WholeLevels();
    idle.skill = AutoplayBot::Skill::Idle;
    LevelsRun run(idle, 1, kLevelSeconds, GetParam() - 1);
    while (!run.levels->Finished()) run.engine.Frame();
    ASSERT_EQ(run.levels->Levels().size(), 1u);
    const AutoplayLevels::Level& level = run.levels->Levels().front();
    SCOPED_TRACE(AutoplayLevels::Line(level));
    EXPECT_EQ(level.outcome, "loss");
    EXPECT_EQ(level.cause, "bullet");
    EXPECT_EQ(level.hitBy, 1) << "the main enemy's shot";
}

INSTANTIATE_TEST_SUITE_P(AutoplayLevels, NeverSteered, testing::Values(12, 19, 26));

TEST(AutoplayLevels, ALevelNeverDecidedEndsTheRunAsUnfinished) {
    AutoplayBot::Settings neverStarts;  // places the details, never presses start
    LevelsRun run(neverStarts, 3, 8.0);
    for (int i = 0; i < 3000 && !run.levels->Finished(); ++i) run.engine.Frame();
    ASSERT_TRUE(run.levels->Finished());
    ASSERT_EQ(run.levels->Levels().size(), 1u);
    const AutoplayLevels::Level& level = run.levels->Levels().front();
    EXPECT_EQ(level.outcome, "unfinished");
    EXPECT_EQ(level.level, 1);
    EXPECT_NEAR(level.simulatedSeconds, 8.0, 0.05);
    EXPECT_EQ(AutoplayLevels::Line(level).rfind("level 1  enemy ", 0), 0u);
}

}  // namespace
