/*
 * Turns a touch on the pilot into one hit reaction: cause and culprit are recorded first, then
 * come colour, effects, collider and animation, and the hub is told last. Ground contact takes the
 * same path. The ragdoll methods share one list of bodies, gathered on first use from below the
 * animator's object.
 */
#include "game/machine/CharacterComponent.h"

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "game/framework/EventManager.h"
#include "game/machine/HitFlashComponent.h"

namespace Velkor {

void CharacterComponent::Awake() { DisableRagdoll(); }

void CharacterComponent::ActivateContact(int contactingElemntPlaneIndex, EHitCause cause) {
    if (contactingElemntPlaneIndex == planeIndex) return;
    _lastHit = cause;
    _lastHitBy = cause == EHitCause::Ground ? planeIndex : contactingElemntPlaneIndex;
    if (_bodyMeshRenderer) _bodyMeshRenderer->material()->SetColor(engine::colors::kRed);
    // The red alone is lost on a red suit: the whole pilot blinks too.
    if (auto* flash = GetComponent<HitFlashComponent>()) flash->Flash();
    if (EventManager* hub = EventManager::Instance()) {
        // The false leaves this effect under the pool's holder, where it was spawned; the true
        // below makes the second one follow the pilot.
        hub->SpawnVFX(&transform(), EVFXType::Explosion, false);
        hub->SpawnVFX(&transform(), planeIndex != 0 ? EVFXType::EnemieHit : EVFXType::PlayerHit,
                      true);
    }
    SwitchOffColliderTrigger();
    if (_animator) _animator->SetTrigger("Collision");
    if (EventManager* hub = EventManager::Instance())
        hub->ActivateCollisionWithCharacter(planeIndex);
}

void CharacterComponent::ActivateContactWithGround() {
    // The index is shifted only to get past the own-machine check: pilot 0 passes 1, and the
    // Ground cause then records 0 as the one who hit.
    ActivateContact(planeIndex + 1, EHitCause::Ground);
}

void CharacterComponent::SwitchOffColliderTrigger() {
    if (_collider) _collider->SetIsTrigger(false);
}

void CharacterComponent::InitRagDoll() {
    ragdollRBs.clear();
    // Set before the animator check, so a pilot without an animator also counts as collected and
    // the list stays empty.
    ragdollCollected = true;
    if (!_animator) return;
    for (engine::Rigidbody* body :
         _animator->gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) {
        ragdollRBs.emplace_back(body);
    }
}

void CharacterComponent::DisableRagdoll() {
    if (!ragdollCollected) InitRagDoll();
    for (const auto& body : ragdollRBs) {
        if (body) body->SetIsKinematic(false);
    }
}

void CharacterComponent::EnableRagdoll() {
    if (!ragdollCollected) InitRagDoll();
    for (const auto& body : ragdollRBs) {
        if (body) body->SetIsKinematic(true);
    }
}

}  // namespace Velkor
