/*
 * Handles a gun's reload timing, aim, firing effects and registration with the player's machine.
 * Rearm draws a wait and TickReload counts up to it, then keeps returning true until Rearm runs
 * again, so the caller has to rearm after a shot.
 */
#include "game/assembly/GunItemComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/RandomSource.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void GunItemComponent::Awake() {
    if (auto* rb = GetComponent<engine::Rigidbody>()) rb->Sleep();
}

void GunItemComponent::SpawnBullet(engine::Transform& bullet) const {
    bullet.SetPosition(shootingPoint ? shootingPoint->Position() : transform().Position());
}

void GunItemComponent::PlayFire() {
    if (_animator) _animator->SetTrigger("Fire");
    if (_fireVFX) _fireVFX->Play();
}

glm::vec3 GunItemComponent::ShotDirection() const { return transform().Right() * direction; }

void GunItemComponent::Rearm() {
    passedAfterShootTime = 0.0f;
    newWaitTime = engine::Random::Range(minTimeForRechanger, maxTimeForRechanger);
}

bool GunItemComponent::TickReload(float dt) {
    // With a wait of 0.5 and frames of 0.2, three calls add time and the fourth returns true.
    if (newWaitTime > passedAfterShootTime) {
        passedAfterShootTime += dt;
        return false;
    }
    return true;
}

void GunItemComponent::MountOnEnemy(float reloadDelay) {
    direction = 1.0f;
    // Added to the current bounds, so calling this twice slows the gun twice.
    minTimeForRechanger += reloadDelay;
    maxTimeForRechanger += reloadDelay;
}

void GunItemComponent::Register(engine::GameObject&) {
    EventManager* hub = EventManager::Instance();
    if (!hub || !hub->playerPlaneTransform) return;
    if (auto* plane = hub->playerPlaneTransform->gameObject()->GetComponent<PlaneComponent>())
        plane->Add(this);
}

}  // namespace Velkor
