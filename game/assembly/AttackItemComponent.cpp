/*
 * Sets up a saw, spins its disc and hands it to the machine whose ball it was dropped on; the
 * cutting is left to AttackComponent, which reads the damage and owner index kept here.
 */
#include "game/assembly/AttackItemComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void AttackItemComponent::Awake() {
    if (auto* rb = GetComponent<engine::Rigidbody>()) rb->Sleep();
    if (EventManager* hub = EventManager::Instance()) damage = hub->chainsawDamage;
}

void AttackItemComponent::Update() {
    // Scaled by frame time, 720 degrees per second gives 12 degrees in a frame of 1/60 s.
    if (rotatingPart)
        rotatingPart->Rotate(glm::vec3(0.0f, 0.0f, bladeSpinSpeed * engine::Time::DeltaTime()));
}

void AttackItemComponent::Register(engine::GameObject& hitObject) {
    if (PlaneComponent* plane = PlaneOfParent(hitObject)) plane->Add(this);
}

}  // namespace Velkor
