/*
 * Spins a propeller's blades according to its machine's climb. Events from the hub only set the
 * direction of change; FixedUpdate moves the spin level and turns the blades.
 */
#include "game/assembly/TopPropellerItemComponent.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/assembly/PropellerFlight.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void TopPropellerItemComponent::Awake() {
    EventManager* hub = EventManager::Instance();
    if (!hub) return;
    hub->OnStartVerticalFly.Add([this](int n) { StartFly(n); }, this);
    hub->OnEndVerticalFly.Add([this](int n) { EndFly(n); }, this);
}

void TopPropellerItemComponent::OnDestroy() {
    // The handlers capture this object, so they must not outlive it.
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnStartVerticalFly.RemoveOwner(this);
        hub->OnEndVerticalFly.RemoveOwner(this);
    }
}

void TopPropellerItemComponent::StartFly(int n) {
    if (n == planeNum) isSpeedIncreasing = true;
}

void TopPropellerItemComponent::EndFly(int n) {
    if (n == planeNum) isSpeedIncreasing = false;
}

void TopPropellerItemComponent::FixedUpdate() {
    EventManager* hub = EventManager::Instance();
    // While the propellers do not run, the spin level is kept as it is, not wound down.
    if (!hub || !PropellersRun(hub->normalVerticalSpeed, planeNum)) return;
    const float step = engine::Time::FixedDeltaTime();
    const float sign = isSpeedIncreasing ? 1.0f : -1.0f;
    // At a rate of 1 and a step of 0.02 s, the level goes from 0 to 1 in 50 steps, and the blades
    // then turn 24 degrees a step.
    normalSpeed = std::clamp(normalSpeed + increasingSpeedSpeed * step * sign, 0.0f, 1.0f);
    if (rotatingPart)
        rotatingPart->Rotate(glm::vec3(0.0f, normalSpeed * kFullSpinDegrees * step, 0.0f));
}

void TopPropellerItemComponent::Register(engine::GameObject& hitObject) {
    if (PlaneComponent* plane = PlaneOfParent(hitObject)) plane->Add(this);
}

}  // namespace Velkor
