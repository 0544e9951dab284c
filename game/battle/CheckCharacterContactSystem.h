#pragma once

#include "game/framework/EHitCause.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// The pilots decide the match: the first hit on the main enemy's pilot wins it, the first on
/// the player's loses it. Whatever comes after the first decision changes nothing.
class CheckCharacterContactSystem : public GameSystem, public IIniting {
public:
    /// Listens to the pilots' hits from the first frame of the fight.
    void OnInit() override;
    void OnDestroy() override;

    /// Ends the match as won by `cause` (once; ignored when it has already ended).
    void WinGame(EHitCause cause = EHitCause::None);
    /// Ends the match as lost by `cause` (once; ignored when it has already ended).
    void LoseGame(EHitCause cause = EHitCause::None);

private:
    void CheckCollision(int planeIndex);
    /// Records `win`, its cause and the machine that dealt it (-1: none), moves to Result and
    /// tells everyone the match is over; false if it already was.
    bool EndMatch(bool win, EHitCause cause, int hitBy = -1);
    void OnWinVFX();
    void OnLoseVFX();
};

}  // namespace Velkor
