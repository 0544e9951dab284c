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
    if (planeIndex == 1) WinGame(LastHit(PlanePilots::Enemie(*game, 0)));
    if (planeIndex == 0) LoseGame(LastHit(PlanePilots::Player(*game)));
}

void CheckCharacterContactSystem::WinGame(EHitCause cause) {
    if (EndMatch(true, cause)) OnWinVFX();
}

void CheckCharacterContactSystem::LoseGame(EHitCause cause) {
    if (EndMatch(false, cause)) OnLoseVFX();
}

// Two hits in one physics step are decided by the order the engine reports them: the second
// finds the game already in Result.
bool CheckCharacterContactSystem::EndMatch(bool win, EHitCause cause) {
    if (Bootstrap::GetCurrentGamestate() == EGamestate::Result) return false;
    game->win = win;
    game->hitCause = cause;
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
