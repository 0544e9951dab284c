#pragma once

#include "engine/core/Routine.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// The end of a level: records the outcome and the level's base rewards, saves, and leaves the
/// level. A win moves the player on to the next level; a loss replays this one. Until the result
/// panels exist the level is left `restartDelay` seconds after the outcome, with no button.
class SaveResultDataSystem : public GameSystem, public IIniting {
public:
    /// On entering Result: writes and saves the outcome, then schedules the reload.
    void OnInit() override;

    // Scene-set.
    int _moneyToAdd = 100;                   // base coins of a level
    float percentOfSkinForLevelWin = 0.25f;  // skin progress of a level
    float restartDelay = 3.0f;               // seconds on the result screen

    bool isWaitingForRestart = false;  // the level is being left

private:
    void OnWin();
    /// Leaves the level once, however often it is asked.
    void RestartGameWithDelay(float delayS);
    engine::Routine Restart(float seconds);
};

}  // namespace Velkor
