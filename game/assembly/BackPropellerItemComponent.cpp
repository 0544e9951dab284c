/*
 * Turns the blades of a back propeller with its machine's horizontal steering and records the last
 * flight command for that machine. Commands arrive as hub events and are filtered by machine index
 * in SetFlight, while the steering value is polled on each physics step. The blade speed comes
 * from the polled value alone; the flags set by the events do not change it.
 */
#include "game/assembly/BackPropellerItemComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/assembly/PropellerFlight.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void BackPropellerItemComponent::Awake() {
    EventManager* hub = EventManager::Instance();
    if (!hub) return;
    // The lambdas hold a raw this, so it is also passed as the owner by which OnDestroy removes
    // them.
    hub->OnStartFlyRight.Add([this](int n) { SetFlight(n, false, true); }, this);
    hub->OnStartFlyLeft.Add([this](int n) { SetFlight(n, true, true); }, this);
    hub->OnEndFlyRight.Add([this](int n) { SetFlight(n, false, false); }, this);
    hub->OnEndFlyLeft.Add([this](int n) { SetFlight(n, true, false); }, this);
}

void BackPropellerItemComponent::OnDestroy() {
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnStartFlyRight.RemoveOwner(this);
        hub->OnStartFlyLeft.RemoveOwner(this);
        hub->OnEndFlyRight.RemoveOwner(this);
        hub->OnEndFlyLeft.RemoveOwner(this);
    }
}

void BackPropellerItemComponent::SetFlight(int n, bool left, bool increasing) {
    if (n != planeNum) return;
    isLeft = left;
    isIncreasing = increasing;
}

void BackPropellerItemComponent::FixedUpdate() {
    EventManager* hub = EventManager::Instance();
    if (!hub || !PropellersRun(hub->normalHorisontalSpeed, planeNum)) return;
    const float steering = hub->normalHorisontalSpeed[static_cast<size_t>(planeNum)];
    // The sign is dropped, so the blades turn the same way for left and right: -0.1 gives 600
    // degrees per second, and -0.5 is capped at 0.2 and gives 1200.
    const float s = std::clamp(std::fabs(steering), 0.0f, kSteeringCap);
    const float step = engine::Time::FixedDeltaTime();
    if (rotatingPart) rotatingPart->Rotate(glm::vec3(s * kDegreesPerSteering * step, 0.0f, 0.0f));
}

void BackPropellerItemComponent::Register(engine::GameObject& hitObject) {
    if (PlaneComponent* plane = PlaneOfParent(hitObject)) plane->Add(this);
}

}  // namespace Velkor
