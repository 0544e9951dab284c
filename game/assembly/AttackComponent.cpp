#include "game/assembly/AttackComponent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/assembly/AttackItemComponent.h"
#include "game/assembly/BallComponent.h"
#include "game/assembly/PlaneComponent.h"
#include "game/battle/CharacterComponent.h"
#include "game/battle/HitBoxComponent.h"
#include "game/framework/HapticSystem.h"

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

void AttackComponent::OnTriggerStay(engine::Collider&) {
    if (attackItemComponent) Play(attackItemComponent->destroyVFX());
}

bool AttackComponent::HitPilot(engine::GameObject& other, AttackItemComponent& saw) {
    auto* hitBox = other.GetComponent<HitBoxComponent>();
    if (!hitBox || !hitBox->characterComponent) return false;
    if (hitBox->characterComponent->planeIndex == saw.planeIndex) return false;
    VibrateShort();
    Play(saw.collisionVFX.get());
    hitBox->ActivateContact(saw.planeIndex);
    return true;
}

void AttackComponent::HitBall(engine::GameObject& other, AttackItemComponent& saw) {
    auto* ball = other.GetComponent<BallComponent>();
    if (!ball) return;
    const engine::Transform* parent = other.transform().Parent();
    auto* plane = parent ? parent->gameObject()->GetComponent<PlaneComponent>() : nullptr;
    if (!plane || plane->planeIndex == saw.planeIndex) return;
    VibrateShort();
    const bool destroyed = ball->GetDamage(saw.damage);
    Play(destroyed ? saw.destroyVFX() : saw.collisionVFX.get());
}

}  // namespace Velkor
