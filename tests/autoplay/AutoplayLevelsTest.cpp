// The bot plays whole levels of the shipped game scene headless, one after another in one
// engine, through pointer events alone: levels 1 to 10 each end in a win or a loss within a
// bounded time, a win leads to the next level and a loss to the same one again, and nothing is
// logged as an error. A level that is never decided ends the run instead of hanging it.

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

constexpr int kLastLevel = 10;
constexpr int kMostAttempts = 25;        // levels played in all, losses included
constexpr double kLevelSeconds = 120.0;  // simulated seconds a level may take, start to outcome
constexpr std::uint64_t kSeed = 9;

struct LevelsRun {
    engine::Engine engine;
    engine::LogCapture log;
    AutoplayLevels* levels = nullptr;

    LevelsRun(AutoplayBot::Settings bot, int attempts, double levelSeconds)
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
        Velkor::RegisterGameScene(engine.Scenes(), 0, GAME_ASSETS_DIR);
        engine.LoadSceneNow(0);
        input.SetSource(std::make_shared<AutoplayBot>(bot));
    }

    bool Reached(int level) const {
        const auto& played = levels->Levels();
        return !played.empty() && played.back().level == level;
    }
};

TEST(AutoplayLevels, TheBotPlaysLevelsOneToTenInARow) {
    LevelsRun run(AutoplayBot::WholeLevels(), kMostAttempts, kLevelSeconds);
    while (!run.levels->Finished() && !run.Reached(kLastLevel)) run.engine.Frame();

    const auto& played = run.levels->Levels();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front().level, 1);
    EXPECT_EQ(played.back().level, kLastLevel) << "the run stopped early";
    for (size_t i = 0; i < played.size(); ++i) {
        const AutoplayLevels::Level& level = played[i];
        SCOPED_TRACE(AutoplayLevels::Line(level));
        EXPECT_TRUE(level.outcome == "win" || level.outcome == "loss");
        EXPECT_LT(level.simulatedSeconds, kLevelSeconds);
        EXPECT_NE(level.enemy, "none");
        if (i + 1 < played.size()) {
            EXPECT_EQ(played[i + 1].level, level.level + (level.outcome == "win" ? 1 : 0));
        }
    }
    EXPECT_EQ(run.log.Count(engine::LogLevel::Error), 0)
        << testing::PrintToString(run.log.Texts(engine::LogLevel::Error));
}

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
