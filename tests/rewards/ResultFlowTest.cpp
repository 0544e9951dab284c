// The end of a level in the real game scene: the lose panel comes 3 s after the outcome, retry
// leaves the level once, the record is saved before the signal subscriptions are dropped and the
// scene is loaded anew, and an interstitial is asked for only when no rewarded video was watched
// recently.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Api.h"
#include "engine/signals/SignalRegistry.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/MediationSdk.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/GameData.h"
#include "game/framework/PlayerData.h"
#include "game/framework/ResultUIScreen.h"
#include "game/rewards/RewardSignals.h"
#include "game/scene/GameScene.h"
#include "tests/rewards/SceneRecords.h"

namespace {

using Velkor::Bootstrap;
using Velkor::EGamestate;

class ResultFlow : public ::testing::Test {
protected:
    ResultFlow() : e(SceneConfig()) {
        e.Module<engine::ui::UiSystem>().SetScreenSize(540, 960);
        sdk = &e.InstallModule(std::make_unique<Orvane::MediationSdk>(Orvane::EAdsPolicy::Watch));
        sdk->OnInterstitialDisplayedEvent.Add([this](auto&&...) { ++interstitials; });
        Velkor::RegisterGameScene(e.Scenes(), 0, GAME_ASSETS_DIR);
        e.LoadSceneNow(0);
        e.RunFrames(3);
    }
    ~ResultFlow() override { engine::SignalRegistry::Shared().RemoveAllListeners(); }

    void RunSeconds(double seconds) { e.RunFrames(static_cast<int>(seconds / 0.02 + 0.5)); }

    /// Ends the match at once with the given outcome.
    void EndMatch(bool win) {
        Bootstrap::ChangeGameState(EGamestate::Game);
        e.RunFrames(1);
        Record<Velkor::GameData>()->win = win;
        Bootstrap::ChangeGameState(EGamestate::Result);
        e.RunFrames(1);
    }
    static Velkor::ResultUIScreen* Screen() {
        return engine::FindObjectOfType<Velkor::ResultUIScreen>();
    }

    int Leavings() const {
        int n = 0;
        for (const std::string& line : log.Texts(engine::LogLevel::Info))
            n += line.starts_with("Seconds since the last rewarded video") ? 1 : 0;
        return n;
    }

    engine::Engine e;
    Orvane::MediationSdk* sdk = nullptr;
    int interstitials = 0;
    engine::LogCapture log;
};

TEST_F(ResultFlow, ALossShowsRetryThreeSecondsLaterAndLeavesOnceAfterSaving) {
    const auto level = Record<Velkor::PlayerData>()->completedLevelCount;
    EndMatch(false);
    RunSeconds(2.8);
    EXPECT_FALSE(Screen()->losePanel->ActiveInHierarchy());
    RunSeconds(0.4);
    ASSERT_TRUE(Screen()->losePanel->ActiveInHierarchy());
    EXPECT_FALSE(Screen()->winPanel->ActiveInHierarchy());

    // Each save notes whether the level's signal subscriptions were still there.
    std::vector<bool> savesWithSubscriptions;
    engine::SignalRegistry::Shared().Get<Velkor::GrantCurrencySignal>().AddListener(
        [](const auto&) {});
    Bootstrap::OnSaveEvent.Add(
        [&] {
            savesWithSubscriptions.push_back(engine::SignalRegistry::Shared()
                                                 .Get<Velkor::GrantCurrencySignal>()
                                                 .ListenerCount() > 0);
        },
        this);
    const auto before = Record<Velkor::GameData>();
    Screen()->RetryBtn->onClick().Invoke();
    Screen()->RetryBtn->onClick().Invoke();
    e.RunFrames(3);

    Bootstrap::OnSaveEvent.RemoveOwner(this);
    EXPECT_EQ(Leavings(), 1) << "left more than once";
    // The flow's own save, then the reload's, by which the subscriptions are gone.
    ASSERT_GE(savesWithSubscriptions.size(), 2u);
    EXPECT_TRUE(savesWithSubscriptions.front()) << "saved after the subscriptions were dropped";
    EXPECT_FALSE(savesWithSubscriptions.back()) << "subscriptions outlive the level";
    EXPECT_NE(Record<Velkor::GameData>(), before) << "the scene was not loaded anew";
    EXPECT_EQ(Record<Velkor::PlayerData>()->completedLevelCount, level) << "a loss replays";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Regression: the save made on entering the result of a won level held the coins the small
// enemies' pilots had paid but not the win, so a game closed on the result screen replayed the
// level and paid its fight again; a grant still counting up was saved in part.
TEST_F(ResultFlow, EnteringAWonResultSavesTheWinWithEveryCoinTheFightPaid) {
    const auto player = Record<Velkor::PlayerData>();
    const int level = player->completedLevelCount;
    const int money = player->Currencies.money();
    Bootstrap::ChangeGameState(EGamestate::Game);
    e.RunFrames(1);
    engine::SignalRegistry::Shared().Get<Velkor::GrantCurrencySignal>().Dispatch({25});
    e.RunFrames(2);
    ASSERT_LT(player->Currencies.money(), money + 25) << "the pilot's coins still count up";
    Record<Velkor::GameData>()->win = true;
    Bootstrap::ChangeGameState(EGamestate::Result);
    e.RunFrames(1);

    const auto stored = nlohmann::json::parse(engine::Prefs::GetString("saveKey"));
    EXPECT_EQ(stored["completedLevelCount"], level + 1);
    EXPECT_EQ(stored["levelCount"], player->levelCount);
    EXPECT_EQ(stored["Currencies"]["_money"], money + 25);
    RunSeconds(5.0);
    EXPECT_EQ(player->completedLevelCount, level + 1) << "a win counts once";
    EXPECT_EQ(player->Currencies.money(), money + 25);
}

TEST_F(ResultFlow, AnInterstitialEndsALevelOnlyWithoutARecentRewardedVideo) {
    struct Case {
        double secondsBefore;
        bool rewardWatched;
        int interstitials;
    };
    // 15 s after the last video; the facade itself waits 30 s after start-up.
    for (const Case& c : {Case{10.0, false, 0}, Case{40.0, false, 1}, Case{40.0, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.secondsBefore) + (c.rewardWatched ? " watched" : ""));
        RunSeconds(c.secondsBefore);
        EndMatch(false);
        Record<Velkor::GameData>()->AdsInfo.RewardWatched = c.rewardWatched;
        RunSeconds(3.2);
        interstitials = 0;
        Screen()->RetryBtn->onClick().Invoke();
        RunSeconds(8.0);  // the simulated interstitial is watched and closed
        EXPECT_EQ(interstitials, c.interstitials);
        e.RunFrames(3);
    }
}

}  // namespace
