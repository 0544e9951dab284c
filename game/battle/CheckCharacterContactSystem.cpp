#include "game/battle/CheckCharacterContactSystem.h"

#include "game/framework/Bootstrap.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {

void RagdollOf(PlaneComponent* machine) {
    if (CharacterComponent* pilot = machine ? machine->characterComponent.get() : nullptr)
        pilot->EnableRagdoll();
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
void CheckCharacterContactSystem::CheckCollision(int planeIndex) {
    if (planeIndex == 1) WinGame();
    if (planeIndex == 0) LoseGame();
}

void CheckCharacterContactSystem::WinGame() {
    if (EndMatch(true)) OnWinVFX();
}

void CheckCharacterContactSystem::LoseGame() {
    if (EndMatch(false)) OnLoseVFX();
}

// Two hits in one physics step are decided by the order the engine reports them: the second
// finds the game already in Result.
bool CheckCharacterContactSystem::EndMatch(bool win) {
    if (Bootstrap::GetCurrentGamestate() == EGamestate::Result) return false;
    game->win = win;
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
