// The daily missions in the real game scene, played through pointer events: the bot finds a
// finished mission on the drawing screen, opens the mission screen, claims it, closes the screen
// and goes on drawing; the coins reach the balance and the saved record once.

#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/core/PrefsStore.h"
#include "engine/input/InputModule.h"
#include "engine/render/Screen.h"
#include "engine/signals/SignalRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/GameData.h"
#include "game/framework/UIElementSystem.h"
#include "game/rewards/DailyMissionsSystem.h"
#include "game/rewards/MissionScreenSystem.h"
#include "game/rewards/MoneyCounterSystem.h"
#include "game/scene/GameScene.h"

namespace {

using Velkor::AutoplayBot;

std::shared_ptr<Velkor::GameData> CurrentGame() {
    return Velkor::Bootstrap::CurrentRecord<Velkor::GameData>();
}

// A set renewed an hour ago: the first mission done, the second on its way.
std::string RecordWithADoneMission() {
    // The stamp is made from the real clock because a fixed date would age until the set was
    // renewed and the finished mission lost.
    const std::string stamp = Velkor::DailyMissionsSystem::FormatUtc(
        std::chrono::system_clock::now() - std::chrono::hours(1));
    return R"({"Currencies":{"_money":40},"DailyInfo":{"LastDailyMissionsUpdateDateTimeString":")" +
           stamp +
           R"(","CurrentMissions":[{"missionKey":"pop_balls","currentCnt":30,"DesiredCnt":30},)"
           R"({"missionKey":"complete_levels","currentCnt":1,"DesiredCnt":3}]}})";
}

TEST(GameSceneMissions, TheBotClaimsAFinishedMissionThroughTheMissionScreen) {
    engine::Engine e;
    engine::LogCapture log;
    engine::Screen::SetSize(540, 960);
    e.Module<engine::ui::UiSystem>().SetScreenSize(540, 960);
    auto& input = e.Module<engine::InputModule>();
    input.FeedUi(e.Module<engine::ui::UiEventSystem>());
    engine::Prefs::SetString("saveKey", RecordWithADoneMission());
    Velkor::RegisterGameScene(e.Scenes(), 0, GAME_ASSETS_DIR);
    e.LoadSceneNow(0);
    e.RunFrames(3);
    AutoplayBot::Settings settings;
    settings.placeDetails = false;
    auto bot = std::make_shared<AutoplayBot>(settings);
    input.SetSource(bot);

    auto* missions = Velkor::Bootstrap::GetSystem<Velkor::DailyMissionsSystem>();
    auto* screen = Velkor::Bootstrap::GetSystem<Velkor::MissionScreenSystem>();
    ASSERT_EQ(missions->ClaimableCount(), 1);
    EXPECT_TRUE(screen->view.readyBadge->ActiveInHierarchy());
    EXPECT_EQ(screen->view.readyCount->GetText(), "1");

    // What the screen shows of each mission: its reward, and the claim once it is done.
    screen->Open();
    e.Frame();
    const Velkor::MissionRowView& done = screen->view.rows[0];
    const Velkor::MissionRowView& going = screen->view.rows[1];
    EXPECT_EQ(done.description->GetText(), "Pop 30 balls");
    EXPECT_EQ(done.progressText->GetText(), "30/30");
    EXPECT_TRUE(done.claim->ActiveInHierarchy());
    EXPECT_FALSE(done.progressBar->gameObject()->ActiveInHierarchy())
        << "the claim takes its place";
    EXPECT_EQ(done.rewardText->GetText(), "100");
    EXPECT_EQ(going.progressText->GetText(), "1/3");
    EXPECT_FLOAT_EQ(going.progressBar->Value(), 1.0f / 3.0f);
    EXPECT_FALSE(going.claim->ActiveInHierarchy());
    EXPECT_EQ(going.rewardText->GetText(), "150");
    EXPECT_FALSE(screen->view.rows[2].root->ActiveInHierarchy()) << "a set of two shows two rows";
    EXPECT_EQ(screen->view.balanceText->GetText(), "40");
    screen->Close();
    const auto game = CurrentGame();
    ASSERT_TRUE(game);
    const auto* elements = Velkor::Bootstrap::GetSystem<Velkor::UIElementSystem>();
    ASSERT_NE(elements, nullptr);
    const engine::ui::Text* counter = elements->MoneyCountText();
    ASSERT_NE(counter, nullptr);
    bool opened = false, canDrawWhileOpen = false;
    int framesApart = 0;  // while open, frames on which its balance and the counter's differ
    for (int i = 0; i < 600 && bot->CurrentStep() == AutoplayBot::Step::WaitForLevel; ++i) {
        e.Frame();
        opened = opened || screen->IsOpen();
        canDrawWhileOpen = canDrawWhileOpen || (screen->IsOpen() && game->Drawing.CanDraw());
        if (screen->IsOpen() && screen->view.balanceText->GetText() != counter->GetText())
            ++framesApart;
    }
    EXPECT_TRUE(opened);
    EXPECT_FALSE(canDrawWhileOpen);
    // Regression: the screen's own balance took in the claimed coins a second after the
    // counter beneath it.
    EXPECT_EQ(framesApart, 0);
    EXPECT_EQ(counter->GetText(), "140");
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_TRUE(game->Drawing.CanDraw()) << "closing gives the drawing back";
    EXPECT_NE(bot->CurrentStep(), AutoplayBot::Step::WaitForLevel) << "it goes on to draw";
    ASSERT_EQ(missions->CurrentMissions().size(), 1u);
    EXPECT_EQ(missions->CurrentMissions()[0].missionKey, "complete_levels");
    EXPECT_EQ(missions->ClaimableCount(), 0);

    const std::string saved = engine::Prefs::GetString("saveKey", "");
    EXPECT_NE(saved.find(R"("_money":140)"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("pop_balls"), std::string::npos) << saved;
    for (const auto& line : log.Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
    engine::SignalRegistry::Shared().RemoveAllListeners();
}

}  // namespace
