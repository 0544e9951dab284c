/*
 * Runs the shared activation first, then turns the ground block, if set, solid.
 */
#include "game/assembly/FootSpawningObjectComponent.h"

namespace Velkor {

void FootSpawningObjectComponent::ActivateInGame() {
    SpawningObjectComponent::ActivateInGame();
    if (touchGroundBlock) touchGroundBlock->SetIsTrigger(false);
}

}  // namespace Velkor
