/*
 * Turns the physics contacts of the hit box into hits on the character. Trigger and collision
 * callbacks both end in HandleContact, which sorts the other object by layer mask and reports
 * ground or a ball; without a character the contact is dropped.
 */
#include "game/machine/HitBoxComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/machine/BallComponent.h"

namespace Velkor {

namespace {

// Setting a bit that is already set changes nothing: mask 6 with layer 2 stays 6, a match; with
// layer 3 it becomes 14, no match.
bool InMask(int mask, int layer) { return (mask | (1 << layer)) == mask; }

}  // namespace

void HitBoxComponent::ActivateContact(int contactingElementPlaneIndex) {
    if (characterComponent) characterComponent->ActivateContact(contactingElementPlaneIndex);
}

void HitBoxComponent::OnTriggerEnter(engine::Collider& other) {
    HandleContact(*other.gameObject(), true);
}

void HitBoxComponent::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject) HandleContact(*collision.gameObject, false);
}

void HitBoxComponent::HandleContact(engine::GameObject& other, bool logGround) {
    if (!characterComponent) return;
    if (InMask(groundLayer, other.Layer())) {
        if (logGround) engine::Log::Info(other.Name());
        characterComponent->ActivateContactWithGround();
    }
    // Not an else: an object whose layer is in both masks reports both contacts.
    if (InMask(ballLayer, other.Layer())) {
        if (auto* ball = other.GetComponent<BallComponent>()) {
            characterComponent->ActivateContact(ball->planeIndex());
        }
    }
}

}  // namespace Velkor
