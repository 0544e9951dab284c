/*
 * Decides what a saw blade does to the colliders that touch its trigger. On entry the pilot's hit
 * box is tried first, and a ball only when that did not count; while the contact lasts, sparks are
 * replayed and nothing is damaged. OwnerOf turns a collider into a machine index, which is
 * compared with the saw's planeIndex so that a machine does not cut itself. Damage, effects and
 * owner come from the linked AttackItemComponent, and without that link the blade does nothing.
 */
#include "game/assembly/AttackComponent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/assembly/AttackItemComponent.h"
#include "game/framework/HapticSystem.h"
#include "game/machine/BallComponent.h"
#include "game/machine/CharacterComponent.h"
#include "game/machine/HitBoxComponent.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {
void VibrateShort() {
    if (HapticSystem* haptics = HapticSystem::Instance()) haptics->VibrateShort();
}

void Play(engine::ParticleSystem* effect) {
    if (effect) effect->Play();
}
}  // namespace

void AttackComponent::OnTriggerEnter(engine::Collider& other) {
    AttackItemComponent* saw = attackItemComponent.get();
    if (!saw) return;
    engine::GameObject& object = *other.gameObject();
    if (HitPilot(object, *saw)) return;
    HitBall(object, *saw);
}

// Its own hull always touches the blade: only another machine's parts make sparks, or a saw on
// the hull would spark for the whole level.
void AttackComponent::OnTriggerStay(engine::Collider& other) {
    AttackItemComponent* saw = attackItemComponent.get();
    const int owner = OwnerOf(*other.gameObject());
    if (saw && owner >= 0 && owner != saw->planeIndex) Play(saw->destroyVFX());
}

int AttackComponent::OwnerOf(const engine::GameObject& other) {
    if (auto* hitBox = other.GetComponent<HitBoxComponent>(); hitBox && hitBox->characterComponent)
        return hitBox->characterComponent->planeIndex;
    // A ball has no index of its own here, so it is read from the PlaneComponent on its direct
    // parent; a ball with no parent, or under an object without that component, gives -1.
    const engine::Transform* parent = other.transform().Parent();
    if (!other.GetComponent<BallComponent>() || !parent) return -1;
    const auto* plane = parent->gameObject()->GetComponent<PlaneComponent>();
    return plane ? plane->planeIndex : -1;
}

bool AttackComponent::HitPilot(engine::GameObject& other, AttackItemComponent& saw) {
    auto* hitBox = other.GetComponent<HitBoxComponent>();
    if (!hitBox || !hitBox->characterComponent) return false;
    // False for the saw's own pilot sends the caller on to HitBall, which turns down the same
    // owner again.
    if (hitBox->characterComponent->planeIndex == saw.planeIndex) return false;
    VibrateShort();
    Play(saw.collisionVFX.get());
    hitBox->ActivateContact(saw.planeIndex);
    return true;
}

void AttackComponent::HitBall(engine::GameObject& other, AttackItemComponent& saw) {
    auto* ball = other.GetComponent<BallComponent>();
    const int owner = OwnerOf(other);
    if (!ball || owner < 0 || owner == saw.planeIndex) return;
    VibrateShort();
    // Damage is dealt once per entry into the trigger, and the returned flag picks the effect.
    const bool destroyed = ball->GetDamage(saw.damage);
    Play(destroyed ? saw.destroyVFX() : saw.collisionVFX.get());
}

}  // namespace Velkor
