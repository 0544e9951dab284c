#include "game/battle/BulletComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/ShredderComponent.h"
#include "game/framework/EventManager.h"
#include "game/framework/HapticSystem.h"
#include "game/machine/BallComponent.h"
#include "game/machine/HitBoxComponent.h"

namespace Velkor {

namespace {

bool InMask(int mask, int layer) { return (mask & (1 << layer)) != 0; }

void VibrateShort() {
    if (HapticSystem* haptics = HapticSystem::Instance()) haptics->VibrateShort();
}

}  // namespace

void BulletComponent::Awake() {
    if (const EventManager* hub = EventManager::Instance()) damage = hub->bulletDamage;
}

void BulletComponent::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = *other.gameObject();
    // Shredders swallow the look of a shot; the bullet flies on unseen until the ring reuses it.
    if (object.GetComponent<ShredderComponent>()) {
        SwitchOffTrail();
        return;
    }
    // A shot hits once, even when it enters two things within one physics step.
    if (collider && !collider->Enabled()) return;
    if (InMask(hitBoxLayer, object.Layer())) HitPilot(object);
    if (InMask(ballLayer, object.Layer())) HitBall(object);
}

// The hit box itself ignores its own machine's bullets.
void BulletComponent::HitPilot(engine::GameObject& other) {
    auto* hitBox = other.GetComponent<HitBoxComponent>();
    if (!hitBox) return;
    VibrateShort();
    hitBox->ActivateContact(planeIndex);
    EndShot();
}

// Player bullets hurt enemy balls and enemy bullets the player's: never a machine of the same
// side, so enemies do not hurt one another.
void BulletComponent::HitBall(engine::GameObject& other) {
    auto* ball = other.GetComponent<BallComponent>();
    if (!ball || (ball->planeIndex() == 0) == (planeIndex == 0)) return;
    VibrateShort();
    ball->GetDamage(damage);
    EndShot();
}

void BulletComponent::EndShot() {
    SwitchOffTrail();
    if (collider) collider->SetEnabled(false);
    if (gameObject()->ActiveInHierarchy()) StartCoroutine(SetActivateFalse());
}

engine::Routine BulletComponent::SetActivateFalse() {
    co_await engine::WaitForSeconds(setActivateFalseTime);
    gameObject()->SetActive(false);
}

void BulletComponent::SetStartTrail() {
    if (trailRenderer) {
        trailRenderer->time = startTrailRenderTime;
        trailRenderer->SetEnabled(true);
        trailRenderer->emitting = true;
    }
    if (meshRenderer) meshRenderer->SetEnabled(true);
}

void BulletComponent::SwitchOffTrail() {
    if (trailRenderer) {
        trailRenderer->time = 0.0f;
        trailRenderer->Clear();
        trailRenderer->SetEnabled(false);
        trailRenderer->emitting = false;
    }
    if (meshRenderer) meshRenderer->SetEnabled(false);
}

}  // namespace Velkor
