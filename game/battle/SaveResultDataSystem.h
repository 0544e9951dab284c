#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/IIniting.h"
#include "game/framework/ResultUIScreen.h"

namespace Velkor {

class CompositePanel;

/// The end of a level: records the outcome (a win counted at once) and the level's base rewards
/// and saves; then leaves the level once the reward chain of a win has nothing more to show, or
/// when retry is pressed after a loss. Leaving may show an interstitial first, then saves and
/// reloads the scene.
class SaveResultDataSystem : public GameSystemWithScreen<ResultUIScreen>, public IIniting {
public:
    /// Seconds since the last rewarded video above which a level's end shows an interstitial.
    static constexpr float kInterstitialAfterSeconds = 15.0f;

    /// On entering Result: writes and saves the outcome, then waits for the panels.
    void OnInit() override;

    // Scene-set.
    int _moneyToAdd = 100;                   // base coins of a level
    float percentOfSkinForLevelWin = 0.25f;  // skin progress of a level

    bool isWaitingForRestart = false;  // the level is being left

private:
    void CountWin();
    /// Coins still counting up on the balance are added now, so that a save holds all of them.
    static void FinishPendingGrants();
    void OnWin();
    void OnLose();
    /// Leaves the level once, however often it is asked.
    void RestartGameWithDelay(float delayS);
    void Finish(float delayS);
    engine::Routine Restart(float seconds);

    engine::Ref<CompositePanel> winPanelRootComposite;
};

}  // namespace Velkor
