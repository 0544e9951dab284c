/*
 * Gives the haptic and the win effect at once and leaves the panel to a coroutine that waits
 * first.
 */
#include "game/battle/ShowResultSystem.h"

#include "game/framework/HapticSystem.h"
#include "game/rewards/CompositePanel.h"

namespace Velkor {

void ShowResultSystem::OnInit() {
    if (screen) screen->HideBothPanels();
    HapticSystem* haptics = HapticSystem::Instance();
    if (game->win) {
        if (haptics) haptics->VibrateSuccess();
        if (vfxSpawn) vfxSpawn->PlayVFX();
    } else if (haptics) {
        haptics->VibrateFail();
    }
    // The outcome is copied into the coroutine, so the panel matches the haptic even if `win`
    // changes during the wait.
    StartCoroutine(ShowAfterDelay(game->win));
}

engine::Routine ShowResultSystem::ShowAfterDelay(bool win) {
    co_await engine::WaitForSeconds(panelDelay);
    if (win)
        ShowWin();
    else
        ShowLose();
}

void ShowResultSystem::ShowWin() {
    if (!screen) return;
    screen->ShowWinPanel();
    // A win panel without a CompositePanel is simply shown.
    if (auto* chain = screen->WinPanel()->GetComponent<CompositePanel>()) chain->ActivateNext();
}

void ShowResultSystem::ShowLose() {
    if (screen) screen->ShowLosePanel();
}

}  // namespace Velkor
