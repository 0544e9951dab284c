/*
 * Reports the outcome at once by vibration, plus the celebration on a win, then hands over to a
 * coroutine that waits and opens one of two panels. The screen is tested again at each use, so the
 * vibration and effect work without it.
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
    // The outcome goes in by value, so the panel shown later matches the feedback already given.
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
    if (auto* chain = screen->WinPanel()->GetComponent<CompositePanel>()) chain->ActivateNext();
}

void ShowResultSystem::ShowLose() {
    if (!screen) return;
    if (screen->loseCauseText) screen->loseCauseText->SetText(DefeatCause(game->hitCause));
    if (screen->losePilotImage && wornPilotPicture) {
        // A null picture leaves the sprite the panel already has. The function is tested first
        // because calling an empty std::function throws.
        if (engine::ui::SpriteRef picture = wornPilotPicture())
            screen->losePilotImage->SetSprite(std::move(picture));
    }
    screen->ShowLosePanel();
}

std::string ShowResultSystem::DefeatCause(EHitCause cause) {
    switch (cause) {
        case EHitCause::Bullet: return "Hit by a bullet";
        case EHitCause::Chainsaw: return "Cut by a chainsaw";
        case EHitCause::Ram: return "Rammed by the enemy";
        case EHitCause::Ground: return "Your machine fell";
        case EHitCause::Flung: return "Your pilot was thrown off";
        case EHitCause::Stalemate: return "Stalemate: the enemy kept more balls";
        // None leaves the switch and gets the general wording below it.
        case EHitCause::None: break;
    }
    return "Your pilot was hit";
}

}  // namespace Velkor
