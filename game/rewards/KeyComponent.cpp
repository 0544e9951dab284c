/*
 * Switches a key from its idle look to its pick-up burst once, skipping whichever visual parts are
 * unset.
 */
#include "game/rewards/KeyComponent.h"

namespace Velkor {

void KeyComponent::Activate() {
    if (wasActivated) return;
    wasActivated = true;
    if (engine::GameObject* picture = spriteRenderer.get()) picture->SetActive(false);
    if (engine::ParticleSystem* glow = glowVFX.get()) glow->Stop(true);
    if (engine::ParticleSystem* burst = activateVFX.get()) burst->Play();
}

}  // namespace Velkor
