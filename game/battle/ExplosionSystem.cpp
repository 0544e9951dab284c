/*
 * Hears of spawned effects through the event hub and hides a small enemy's machine when an
 * Explosion is spawned on its pilot's object. The handler is registered with this system as its
 * owner, and OnDestroy removes it by that owner, so the captured pointer is not called later.
 */
#include "game/battle/ExplosionSystem.h"

#include "engine/core/GameObject.h"
#include "game/framework/EventManager.h"
#include "game/machine/CharacterComponent.h"

namespace Velkor {

void ExplosionSystem::OnInit() {
    EventManager::Instance()->OnSpawnVFX.Add(
        [this](engine::Transform* parent, EVFXType type, bool connect) {
            CheckExplosion(parent, type, connect);
        },
        this);
}

void ExplosionSystem::OnDestroy() {
    if (EventManager* hub = EventManager::Instance()) hub->OnSpawnVFX.RemoveOwner(this);
}

void ExplosionSystem::CheckExplosion(engine::Transform* spawnParent, EVFXType vfxType,
                                     bool /*connectToParent*/) {
    if (vfxType != EVFXType::Explosion || !spawnParent) return;
    if (auto* pilot = spawnParent->gameObject()->GetComponent<CharacterComponent>())
        Explosion(*pilot);
}

// A small enemy's pilot sits on its machine: hiding the pilot's parent takes the machine away.
void ExplosionSystem::Explosion(CharacterComponent& characterComponent) {
    // Index 0 is the player and 1 the main enemy; small enemies start at 2.
    if (characterComponent.planeIndex <= 1) return;
    if (engine::Transform* machine = characterComponent.transform().Parent())
        machine->gameObject()->SetActive(false);
}

}  // namespace Velkor
