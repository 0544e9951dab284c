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
    // The win is counted in the same save as every coin the level has paid so far (the small
    // enemies' pilots): a game closed on the result screen goes on at the next level, and can
    // never replay the won level to be paid for its fight again.
    if (game->win) CountWin();
    FinishPendingGrants();
    Bootstrap::SaveGame();
    if (game->win)
        OnWin();
    else
        OnLose();
}

void SaveResultDataSystem::CountWin() {
    ++player->completedLevelCount;
    ++player->levelCount;
}

void SaveResultDataSystem::FinishPendingGrants() {
    if (auto* grants = engine::FindObjectOfType<RewardGetterSystem>())
        grants->FinishPendingGrants();
}

void SaveResultDataSystem::OnWin() {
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
    FinishPendingGrants();
    Bootstrap::SaveGame();
    engine::SignalRegistry::Shared().RemoveAllListeners();
    Bootstrap::GameRestart(0);
}

}  // namespace Velkor
