/*
 * Runs one ball from its full hit points to its removal. The owner index picks the hit points, a
 * collision with another machine's ball passes damage to that ball through its GetDamage, and
 * reaching zero starts a destruction sequence that ends in a delayed coroutine. FixedUpdate
 * advances the timer that decides when this ball may ram again. Ram damage and recharge time are
 * copied from the hub once, in Awake, so later changes there do not reach an existing ball.
 */
#include "game/machine/BallComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/EventManager.h"
#include "game/framework/HapticSystem.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void BallComponent::Awake() {
    _structureOfBall = GetComponent<StructureOfBall>();
    meshRenderer = GetComponent<engine::MeshRenderer>();
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (EventManager* hub = EventManager::Instance()) {
        restartAttackTime = hub->restartAttackTime;
        ballDamage = hub->ballDamage;
    }
}

// Also refills the hit points, so a damaged ball given an index is whole again.
void BallComponent::SetPlaneIndex(int index) {
    _planeIndex = index;
    UpdateHP();
}

void BallComponent::UpdateHP() {
    const EventManager* hub = EventManager::Instance();
    // Index 0 takes the player's value, any other index the bots'. With no hub the current HP
    // becomes the full value.
    const int full = hub ? (_planeIndex == 0 ? hub->playerBallHP : hub->botBallHP) : HP;
    startHP = full;
    HP = full;
}

void BallComponent::SetColor(const engine::Color& newColor) {
    if (meshRenderer) meshRenderer->material()->SetColor(newColor);
}

void BallComponent::SwitchOffGravity() {
    if (canSwitchOffGravity && rb) rb->SetIsKinematic(true);
}

void BallComponent::SwitchOnGravity() {
    if (!rb) return;
    rb->SetIsKinematic(false);
    rb->SetUseGravity(true);
}

void BallComponent::LeaveParent() {
    SwitchOnGravity();
    transform().SetParent(nullptr);
}

bool BallComponent::GetDamage(int damage) {
    // The undamaged colour is read only at full hit points, because afterwards the material
    // already carries a damage tint.
    if (HP == startHP && meshRenderer) startColor = meshRenderer->material()->color();
    // Clamped at zero: 5 damage on 2 hit points leaves 0 and goes on to Destroy, while 1 damage
    // leaves 1 and returns false.
    HP = std::max(HP - damage, 0);
    if (HP > 0) {
        const float share = static_cast<float>(HP) / static_cast<float>(startHP);
        SetColor(startColor + (attackedColor - startColor) * share);
        return false;
    }
    Destroy();
    return true;
}

void BallComponent::Destroy() {
    const glm::vec3 position = transform().Position();
    // Looked up while the ball still hangs under its parent; without a machine there, the hub is
    // told the ball's own index instead.
    engine::Transform* parent = transform().Parent();
    PlaneComponent* machine =
        parent ? parent->gameObject()->GetComponent<PlaneComponent>() : nullptr;
    if (machine) machine->RemoveBall(this);
    // Details and effects on this ball drop away with it.
    while (transform().ChildCount() > 0) {
        // Each detach shortens the child list, so taking the last child repeatedly ends the loop.
        engine::Transform* child = transform().GetChild(transform().ChildCount() - 1);
        child->SetParent(nullptr);
        // A detail on an enemy hangs from a mounting point of this ball.
        for (engine::Rigidbody* body :
             child->gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) {
            body->WakeUp();
            body->SetUseGravity(true);
            body->SetIsKinematic(false);
        }
    }
    if (_structureOfBall) _structureOfBall->ClearContacts();
    if (EventManager* hub = EventManager::Instance()) {
        hub->CheckBalls(machine ? machine->planeIndex : _planeIndex, position);
        const EVFXType effect =
            _planeIndex == 0 ? EVFXType::PlayerBallExplosion : EVFXType::EnemieBallExplosion;
        // Comes after the children are dropped: the true makes the effect pool parent the effect
        // to this ball, and the loop above would have cut it loose.
        hub->SpawnVFX(&transform(), effect, true);
    }
    if (_structureOfBall) _structureOfBall->StartGoingToRemove();
    if (meshRenderer) meshRenderer->SetEnabled(false);
    OnExplosion.Invoke(position);
    StartCoroutine(DeactivateLater());
}

engine::Routine BallComponent::DeactivateLater() {
    co_await engine::WaitForSeconds(destroyTime);
    // Effects still playing on the ball finish where they are.
    for (int i = transform().ChildCount() - 1; i >= 0; --i) {
        // Counting down keeps the remaining indexes valid while children are detached.
        engine::Transform* child = transform().GetChild(i);
        if (child->gameObject()->GetComponent<engine::ParticleSystem>()) child->SetParent(nullptr);
    }
    gameObject()->SetActive(false);
}

bool BallComponent::InBallLayer(const engine::GameObject& other) const {
    // Setting the object's layer bit must leave the mask unchanged. With ballLayer 4, layer 2
    // gives 4 | 4 = 4 and matches; layer 3 gives 4 | 8 = 12 and does not.
    return (ballLayer | (1 << other.Layer())) == ballLayer;
}

void BallComponent::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other || !InBallLayer(*other) || !canBallAttack) return;
    const bool known = std::any_of(collisions.begin(), collisions.end(),
                                   [other](const auto& ref) { return ref.get() == other; });
    if (known) return;
    collisions.emplace_back(other);
    auto* enemy = other->GetComponent<BallComponent>();
    if (!enemy || enemy->planeIndex() == _planeIndex) return;
    collisionWithEnemie = true;
    enemy->GetDamage(ballDamage);
    // Only a hit on another machine's ball restarts the recharge; touching a ball of the same
    // machine is recorded but costs nothing.
    spendedForWaitingAttackTime = 0.0f;
    canBallAttack = false;
    if (engine::Random::Value() <= percent) {
        if (HapticSystem* haptics = HapticSystem::Instance()) haptics->VibrateShort();
    }
}

void BallComponent::OnCollisionExit(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other || !InBallLayer(*other)) return;
    std::erase_if(collisions, [other](const auto& ref) { return !ref || ref.get() == other; });
    auto* ball = other->GetComponent<BallComponent>();
    if (ball && ball->planeIndex() != _planeIndex) collisionWithEnemie = false;
}

void BallComponent::FixedUpdate() {
    // The flag is raised on the step after the timer reaches the limit. It starts false, so a new
    // ball waits too.
    if (spendedForWaitingAttackTime < restartAttackTime) {
        spendedForWaitingAttackTime += engine::Time::DeltaTime();
    } else {
        canBallAttack = true;
    }
}

}  // namespace Velkor
