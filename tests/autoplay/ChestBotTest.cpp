// The bot on the chest panel of the shipped game scene: a player who comes to a won level with
// three banked keys opens a chest per key through pointer events, takes three more keys for
// each watched video until every chest is open, or refuses the offer once a video was closed
// early; either way the chain goes on to the next level with the keys spent.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/MediationSdk.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/PlayerData.h"
#include "game/rewards/ChestCompositePanel.h"
#include "game/scene/GameScene.h"

namespace {

using Orvane::EAdsPolicy;

constexpr int kMostFrames = 60 * 400;  // simulated seconds for a level or two and its panels

std::shared_ptr<Velkor::PlayerData> Player() {
    return Velkor::Bootstrap::CurrentRecord<Velkor::PlayerData>();
}

struct ChestRun {
    int opened = 0;      // chests the bot opened on the panel
    int coinLines = 0;   // "Coins shown: chest" lines
    int coinsShown = 0;  // their sum
    bool nextLevel = false;
    int keysAfter = -1;
    int moneyAfter = 0;
    int errors = 0;
};

ChestRun PlayAWinWithThreeKeys(EAdsPolicy policy) {
    engine::EngineConfig config;
    config.seed = 5;
    engine::Engine engine(config);
    engine::LogCapture log;
    engine::Screen::SetSize(540, 960);
    engine.Module<engine::ui::UiSystem>().SetScreenSize(540, 960);
    auto& input = engine.Module<engine::InputModule>();
    input.FeedUi(engine.Module<engine::ui::UiEventSystem>());
    engine.InstallModule(std::make_unique<Orvane::MediationSdk>(policy));
    Velkor::RegisterGameScene(engine.Scenes(), 0, GAME_ASSETS_DIR);
    engine.LoadSceneNow(0);
    input.SetSource(std::make_shared<Velkor::AutoplayBot>(Velkor::AutoplayBot::WholeLevels()));
    engine.RunFrames(3);  // the records are made as the scene starts
    Player()->rewardInfo.KeysCount = 3;

    ChestRun run;
    engine::Ref<Velkor::ChestCompositePanel> seen;
    for (int frame = 0; frame < kMostFrames && !run.nextLevel; ++frame) {
        engine.Frame();
        auto* panel = engine::FindObjectOfType<Velkor::ChestCompositePanel>();
        if (panel && panel->AlreadyTried() > 0) {
            seen = panel;
            run.opened = panel->AlreadyTried();
        }
        // The chest panel was played, and its scene is gone: the next level was loaded.
        run.nextLevel = run.opened > 0 && !seen;
    }
    const std::string prefix = "Coins shown: chest ";
    for (const std::string& line : log.Texts(engine::LogLevel::Info)) {
        if (!line.starts_with(prefix)) continue;
        ++run.coinLines;
        run.coinsShown += std::stoi(line.substr(prefix.size()));
    }
    run.keysAfter = Player()->rewardInfo.KeysCount + Player()->LevelRewardInfo.KeysCount;
    run.moneyAfter = Player()->Currencies.money();
    run.errors = log.Count(engine::LogLevel::Error);
    return run;
}

TEST(ChestBot, OpensAChestPerKeyAndTakesVideoKeysOnlyWhenTheVideoIsWatched) {
    struct Case {
        EAdsPolicy policy;
        int opened;
    };
    for (const Case c : {Case{EAdsPolicy::Watch, 9}, Case{EAdsPolicy::Close, 3}}) {
        SCOPED_TRACE(c.policy == EAdsPolicy::Watch ? "watch" : "close");
        const ChestRun run = PlayAWinWithThreeKeys(c.policy);
        ASSERT_TRUE(run.nextLevel) << "the chest panel was not left for the next level";
        EXPECT_EQ(run.opened, c.opened);
        // One chest holds a skin (coins, one of them, once no skin is left).
        EXPECT_GE(run.coinLines, c.opened - 1);
        EXPECT_GE(run.moneyAfter, run.coinsShown) << "a chest showed coins it did not pay";
        EXPECT_EQ(run.keysAfter, 0) << "the keys were not spent on the grid";
        EXPECT_EQ(run.errors, 0);
    }
}

}  // namespace
