#include "game/battle/SaveResultDataSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/signals/SignalRegistry.h"
#include "game/framework/Bootstrap.h"

namespace Velkor {

void SaveResultDataSystem::OnInit() {
    game->LevelRewardInfo.Money = _moneyToAdd;
    game->LevelRewardInfo.SkinProgress = percentOfSkinForLevelWin;
    engine::Log::WarningF("Current keys cnt: {0}, game.win: {1}", player->LevelRewardInfo.KeysCount,
                          game->win);
    isWaitingForRestart = false;
    Bootstrap::SaveGame();
    if (game->win) OnWin();
    RestartGameWithDelay(restartDelay);
}

// Saved when the level is left: closing the game on the result screen replays the won level.
void SaveResultDataSystem::OnWin() {
    ++player->completedLevelCount;
    ++player->levelCount;
}

void SaveResultDataSystem::RestartGameWithDelay(float delayS) {
    if (isWaitingForRestart) return;
    isWaitingForRestart = true;
    StartCoroutine(Restart(delayS));
}

engine::Routine SaveResultDataSystem::Restart(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    game->AdsInfo = AdsInfo{};
    // Keys of a won level are banked by then; after a loss they stay pending.
    if (game->win) player->LevelRewardInfo = RewardInfo{};
    Bootstrap::SaveGame();
    engine::SignalRegistry::Shared().RemoveAllListeners();
    Bootstrap::GameRestart(0);
}

}  // namespace Velkor
