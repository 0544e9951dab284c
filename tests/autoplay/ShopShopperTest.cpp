// The bot's visit to the shop before a level, through taps and swipes: it buys and wears the
// cheapest skin it can afford from the tab it owns fewer skins of (swiping to a later page when
// that is where the skin is), buys nothing it cannot pay for, and leaves the shop closed.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Api.h"
#include "engine/core/PrefsStore.h"
#include "engine/input/InputModule.h"
#include "engine/render/Screen.h"
#include "engine/signals/SignalRegistry.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/MediationSdk.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/AutoplayLevels.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/PlayerData.h"
#include "game/scene/GameScene.h"
#include "tests/game_scene/TempFolder.h"

namespace {

using Velkor::AutoplayBot;
using Strings = std::vector<std::string>;

// Looks the record up afresh at each call, so it belongs after the scene load and inside the
// engine's scope, as used below.
std::shared_ptr<Velkor::PlayerData> Player() {
    return Velkor::Bootstrap::CurrentRecord<Velkor::PlayerData>();
}

TEST(ShopShopper, BuysAndWearsTheCheapestSkinItCanAfford) {
    // Both lists are bare, comma-joined entries without brackets, so a case can splice them into
    // its "Inventory" array. The case using them owns nine balls and eight pilots yet expects
    // another ball skin, so the smaller count alone does not settle it.
    const std::string pageOneBalls = R"("ball_classic","ball_ruby","ball_ocean","ball_lime",)"
                                     R"("ball_tangerine","ball_grape","ball_bubblegum",)"
                                     R"("ball_mint","ball_coal")";
    const std::string pilots = R"("pilot_rookie","pilot_ace","pilot_racer","pilot_astro",)"
                               R"("pilot_ninja","pilot_royal","pilot_frost","pilot_jungle")";
    // Equipment is the expected outfit, ball in slot 0 and pilot in slot 1, and money is what must
    // be left. The balances fix the prices: 1000 - 850 = 150 for ball_ruby, 1000 - 800 = 200 for
    // pilot_ace, 400 - 50 = 350 for ball_snow. With 100 even ball_ruby is out of reach, so nothing
    // changes.
    const struct {
        const char* what;
        std::string record;
        Strings equipment;
        int money;
    } cases[] = {
        {"new player: a ball skin first",
         R"({"Currencies":{"_money":1000}})",
         {"ball_ruby", "pilot_rookie"},
         850},
        {"a ball skin owned: a pilot skin next",
         R"({"Currencies":{"_money":1000},"Inventory":["ball_ruby"],"Equipment":["ball_ruby"]})",
         {"ball_ruby", "pilot_ace"},
         800},
        {"on the second page",
         R"({"Currencies":{"_money":400},"Inventory":[)" + pageOneBalls + "," + pilots + "]}",
         {"ball_snow", "pilot_rookie"},
         50},
        {"too poor", R"({"Currencies":{"_money":100}})", {"ball_classic", "pilot_rookie"}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A failed ASSERT below returns before the clean-up at the end of the loop, so an old
        // record may still lie here; the folder is emptied first.
        const std::filesystem::path folder = TempFolderForThisTest("shopper");
        std::filesystem::remove_all(folder);
        // The record has to be on disk before the scene loads, because the load is what picks it
        // up.
        engine::PrefsStore(folder).SetString("saveKey", c.record);
        engine::LogCapture log;
        {
            // The engine lives only in this block, so it is gone before the listeners are dropped
            // and its data folder is deleted.
            engine::EngineConfig config;
            config.dataFolder = folder;
            engine::Engine e(config);
            engine::Screen::SetSize(540, 960);
            e.Module<engine::ui::UiSystem>().SetScreenSize(540, 960);
            auto& input = e.Module<engine::InputModule>();
            input.FeedUi(e.Module<engine::ui::UiEventSystem>());
            AutoplayBot::Settings settings;
            settings.shop = true;
            settings.placeDetails = false;
            // Kept in a variable, since the loop below asks the bot itself how far it has come.
            auto bot = std::make_shared<AutoplayBot>(settings);
            input.SetSource(bot);
            Velkor::RegisterGameScene(e.Scenes(), 0, GAME_ASSETS_DIR);
            e.LoadSceneNow(0);
            // Steps compare by their order in the enum, so this runs until the first step after
            // Shop. The cap of 3000 frames turns a stuck bot into a failed ASSERT instead of an
            // endless loop.
            for (int i = 0; i < 3000 && bot->CurrentStep() <= AutoplayBot::Step::Shop; ++i)
                e.Frame();
            ASSERT_GT(bot->CurrentStep(), AutoplayBot::Step::Shop);
            EXPECT_EQ(Velkor::Bootstrap::GetCurrentGamestate(), Velkor::EGamestate::Drawing);
            // Whole vectors are compared, so swapped slots or an extra entry fail too.
            EXPECT_EQ(Player()->Equipment, c.equipment);
            EXPECT_EQ(Player()->Currencies.money(), c.money);
            for (const auto& line : log.Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
        }
        // The registry is shared across engines; listeners left from this case would still be
        // there in the next one.
        engine::SignalRegistry::Shared().RemoveAllListeners();
        std::filesystem::remove_all(folder);
    }
}

// Whole levels with a visit to the shop before each: a ball skin, then a pilot skin, both worn
// and in the saved record, and the levels still played to their end.
TEST(ShopShopper, ShopsBetweenWholeLevels) {
    const std::filesystem::path folder = TempFolderForThisTest("shopper-levels");
    std::filesystem::remove_all(folder);
    engine::PrefsStore(folder).SetString("saveKey", R"({"Currencies":{"_money":1000}})");
    engine::LogCapture log;
    {
        engine::EngineConfig config;
        config.dataFolder = folder;
        config.seed = 9;
        config.startTime = 1800000000;  // the same daily missions in every run
        engine::Engine e(config);
        engine::Screen::SetSize(540, 960);
        e.Module<engine::ui::UiSystem>().SetScreenSize(540, 960);
        auto& input = e.Module<engine::InputModule>();
        input.FeedUi(e.Module<engine::ui::UiEventSystem>());
        // Two levels, because each visit buys one skin: 1000 pays 150 for ball_ruby, and the
        // remaining 850 covers the 200 for pilot_ace. The loop below has no frame cap of its own
        // and relies on the limit of 120 simulated seconds given here.
        auto& levels = e.InstallModule(
            std::make_unique<Velkor::AutoplayLevels>(2, 120.0, Velkor::AutoplayLevels::Report{}));
        e.InstallModule(std::make_unique<Orvane::MediationSdk>(Orvane::EAdsPolicy::Watch));
        AutoplayBot::Settings settings = AutoplayBot::WholeLevels();
        settings.shop = true;
        input.SetSource(std::make_shared<AutoplayBot>(settings));
        Velkor::RegisterGameScene(e.Scenes(), 0, GAME_ASSETS_DIR);
        e.LoadSceneNow(0);
        while (!levels.Finished()) e.Frame();
        ASSERT_EQ(levels.Levels().size(), 2u);
        for (const auto& level : levels.Levels()) EXPECT_NE(level.outcome, "unfinished");
        for (const auto& line : log.Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
    }
    // A new store reads the folder after the engine is gone, so this checks what reached the disk,
    // not what was in memory.
    const std::string saved = engine::PrefsStore(folder).GetString("saveKey");
    // A plain text match: it needs the record written without spaces and the ball before the
    // pilot.
    EXPECT_NE(saved.find(R"("Equipment":["ball_ruby","pilot_ace"])"), std::string::npos) << saved;
    // Both bought skins are owned; a reward panel may have added another skin beside them.
    const nlohmann::json record = nlohmann::json::parse(saved);
    const auto inventory = record.at("Inventory").get<std::vector<std::string>>();
    for (const char* bought : {"ball_ruby", "pilot_ace"})
        EXPECT_NE(std::find(inventory.begin(), inventory.end(), bought), inventory.end())
            << bought << " in " << saved;
    engine::SignalRegistry::Shared().RemoveAllListeners();
    std::filesystem::remove_all(folder);
}

}  // namespace
