// The reward systems in the real game scene: a damaged saved record is read soundly, the
// progress skin is chosen, and a grant reaches the player's balance exactly once.

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/core/PrefsStore.h"
#include "engine/render/Screen.h"
#include "engine/signals/SignalRegistry.h"
#include "engine/ui/UiSystem.h"
#include "game/catalogue/EquipmentManager.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/PlayerData.h"
#include "game/rewards/RewardSignals.h"
#include "game/scene/GameScene.h"
#include "tests/GameSceneHarness.h"
#include "tests/game_scene/TempFolder.h"

namespace {

std::shared_ptr<Velkor::PlayerData> Player() {
    return Velkor::Bootstrap::CurrentRecord<Velkor::PlayerData>();
}

TEST(GameSceneRewards, ADamagedRecordIsReadSoundlyAndAGrantCountsOnce) {
    const std::filesystem::path folder = TempFolderForThisTest("rewards");
    std::filesystem::remove_all(folder);
    engine::PrefsStore(folder).SetString("saveKey",
                                         R"({"Currencies":{"_money":-7},"Inventory":["ball_ruby"],)"
                                         R"("Equipment":["ball_ruby","pilot_gone"]})");
    engine::LogCapture log;
    {
        engine::EngineConfig config;
        config.dataFolder = folder;
        config.frameDelta = 0.02;
        engine::Engine e(config);
        BootGameScene(e);

        const auto player = Player();
        ASSERT_TRUE(player);
        EXPECT_EQ(player->Currencies.money(), 0);
        // The unknown pilot skin is taken off, and the default one worn in its place.
        EXPECT_EQ(player->Equipment, (std::vector<std::string>{"ball_ruby", "pilot_rookie"}));
        EXPECT_EQ(player->Inventory, (std::vector<std::string>{"ball_ruby", "pilot_rookie"}));
        EXPECT_EQ(Velkor::EquipmentManager::GetInstance().EquippedAtSlot("BallSkins"), "ball_ruby");
        // The progress skin: the first pilot skin not owned (the last catalogue with a free
        // item), never the default one handed out for nothing.
        EXPECT_EQ(player->rewardInfo.SkinReward.Key, "pilot_ace");
        EXPECT_TRUE(player->rewardInfo.SkinRewardCallback);

        engine::SignalRegistry::Shared().Get<Velkor::GrantCurrencySignal>().Dispatch({250});
        e.RunFrames(100);
        EXPECT_EQ(player->Currencies.money(), 250);
        // The negative balance is the one bad value, reported as such and kept aside.
        const auto errors = log.Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("out of range in Currencies._money;"), std::string::npos);
    }
    engine::SignalRegistry::Shared().RemoveAllListeners();
    std::filesystem::remove_all(folder);
}

}  // namespace
