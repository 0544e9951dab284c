#include "game/battle/CheckCharacterContactSystem.h"

#include "game/battle/PlanePilots.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {

void RagdollOf(PlaneComponent* machine) {
    if (CharacterComponent* pilot = machine ? machine->characterComponent.get() : nullptr)
        pilot->EnableRagdoll();
}

EHitCause LastHit(const CharacterComponent* pilot) {
    return pilot ? pilot->LastHit() : EHitCause::None;
}

int LastHitBy(const CharacterComponent* pilot) { return pilot ? pilot->LastHitBy() : -1; }

}  // namespace

void CheckCharacterContactSystem::OnInit() {
    EventManager::Instance()->OnActivateCollisionWithCharacter.Add(
        [this](int planeIndex) { CheckCollision(planeIndex); }, this);
}

void CheckCharacterContactSystem::OnDestroy() {
    if (EventManager* hub = EventManager::Instance())
        hub->OnActivateCollisionWithCharacter.RemoveOwner(this);
}

// Small enemies' pilots (2 and up) only take their own machine out of the fight.
// The pilot that was hit knows what hit it.
void CheckCharacterContactSystem::CheckCollision(int planeIndex) {
    if (planeIndex != 0 && planeIndex != 1) return;
    const CharacterComponent* pilot =
        planeIndex == 1 ? PlanePilots::Enemie(*game, 0) : PlanePilots::Player(*game);
    const bool win = planeIndex == 1;
    if (!EndMatch(win, LastHit(pilot), LastHitBy(pilot))) return;
    win ? OnWinVFX() : OnLoseVFX();
}

void CheckCharacterContactSystem::WinGame(EHitCause cause) {
    if (EndMatch(true, cause)) OnWinVFX();
}

void CheckCharacterContactSystem::LoseGame(EHitCause cause) {
    if (EndMatch(false, cause)) OnLoseVFX();
}

// Two hits in one physics step are decided by the order the engine reports them: the second
// finds the game already in Result.
bool CheckCharacterContactSystem::EndMatch(bool win, EHitCause cause, int hitBy) {
    if (Bootstrap::GetCurrentGamestate() == EGamestate::Result) return false;
    game->win = win;
    game->hitCause = cause;
    game->hitBy = hitBy;
    Bootstrap::ChangeGameState(EGamestate::Result);
    if (EventManager* hub = EventManager::Instance()) hub->PreparingToResult();
    return true;
}

void CheckCharacterContactSystem::OnWinVFX() {
    const auto& enemies = game->enemiesPlanes();
    if (!enemies.empty()) RagdollOf(enemies.front().get());
}

void CheckCharacterContactSystem::OnLoseVFX() { RagdollOf(game->playerPlane.get()); }

}  // namespace Velkor
