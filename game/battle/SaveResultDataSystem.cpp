#include "game/battle/SaveResultDataSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/signals/SignalRegistry.h"
#include "game/ads/OrvaneSDK.h"
#include "game/framework/Bootstrap.h"
#include "game/rewards/CoinsSpawner.h"
#include "game/rewards/CompositePanel.h"
#include "game/rewards/RewardGetterSystem.h"

namespace Velkor {

void SaveResultDataSystem::OnInit() {
    // Both outcomes get the base rewards; only the win panels read them.
    game->LevelRewardInfo.Money = _moneyToAdd;
    game->LevelRewardInfo.SkinProgress = percentOfSkinForLevelWin;
    engine::Log::WarningF("Current keys cnt: {0}, game.win: {1}", player->LevelRewardInfo.KeysCount,
                          game->win);
    isWaitingForRestart = false;
    Bootstrap::SaveGame();
    if (game->win)
        OnWin();
    else
        OnLose();
}

// Saved when the level is left: closing the game on the result screen replays the won level.
void SaveResultDataSystem::OnWin() {
    ++player->completedLevelCount;
    ++player->levelCount;
    winPanelRootComposite =
        screen && screen->WinPanel() ? screen->WinPanel()->GetComponent<CompositePanel>() : nullptr;
    if (!winPanelRootComposite) {
        // A result screen without a reward chain has nothing to show after the win panel.
        engine::Log::Warning("The win panel has no reward chain; the level is left at once");
        RestartGameWithDelay(0.0f);
        return;
    }
    winPanelRootComposite->InsertVelkroData(player, game);
    winPanelRootComposite->OnTryActivateNextIfNoneLeft().Add(
        [this](const CompositePanel*) { RestartGameWithDelay(0.0f); }, this);
}

void SaveResultDataSystem::OnLose() {
    if (screen && screen->RetryBtn)
        screen->RetryBtn->onClick().AddListener([this] { RestartGameWithDelay(0.0f); });
}

void SaveResultDataSystem::RestartGameWithDelay(float delayS) {
    if (isWaitingForRestart) return;
    isWaitingForRestart = true;
    const float sinceVideo =
        engine::Time::RealtimeSinceStartup() - game->AdsInfo.lastTimeSinceStartupWatchedAds;
    engine::Log::InfoF("Seconds since the last rewarded video: {0}", sinceVideo);
    auto* ads = Orvane::TamsaSDK::OrvaneSDK::Advertisement();
    if (ads && sinceVideo > kInterstitialAfterSeconds && !game->AdsInfo.RewardWatched) {
        // The facade answers even when no interstitial could be shown, so the level is left.
        ads->ShowInterstitial([this, delayS](bool) { Finish(delayS); });
    } else {
        Finish(delayS);
    }
    if (screen) screen->HideBothPanels();
}

void SaveResultDataSystem::Finish(float delayS) { StartCoroutine(Restart(delayS)); }

engine::Routine SaveResultDataSystem::Restart(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    CoinsSpawner::ClearQueue();  // its coins die with the scene
    game->AdsInfo = AdsInfo{};
    // Keys of a won level are banked by then; after a loss they stay pending.
    if (game->win) player->LevelRewardInfo = RewardInfo{};
    // Coins still counting up on the balance are added now, so the save holds all of them.
    if (auto* grants = engine::FindObjectOfType<RewardGetterSystem>())
        grants->FinishPendingGrants();
    Bootstrap::SaveGame();
    engine::SignalRegistry::Shared().RemoveAllListeners();
    Bootstrap::GameRestart(0);
}

}  // namespace Velkor
