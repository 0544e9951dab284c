/*
 * Turns the player's two steering channels into movement each frame and answers the hub's events
 * by switching the gravity of the player's machine. It only reads the channels; something else
 * must fill them.
 */
#include "game/battle/MovingPlayerSystem.h"

#include "engine/core/Time.h"
#include "game/battle/PlaneFlight.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {
constexpr int kPlayer = 0;
}  // namespace

void MovingPlayerSystem::OnInit() {
    SwitchOnGravity(kPlayer);
    EventManager* hub = EventManager::Instance();
    if (!hub) return;
    // There is no handler for the end of vertical flight: once switched off here, gravity is given
    // back by this system only for the result.
    hub->OnStartVerticalFly.Add([this](int planeIndex) { SwitchOffGravity(planeIndex); }, this);
    hub->OnPreparingToResult.Add([this] { SwitchOnGravity(kPlayer); }, this);
}

void MovingPlayerSystem::OnDispose() {
    EventManager* hub = EventManager::Instance();
    if (!hub) return;
    hub->OnStartVerticalFly.RemoveOwner(this);
    hub->OnPreparingToResult.RemoveOwner(this);
}

void MovingPlayerSystem::OnUpdate() {
    EventManager* hub = EventManager::Instance();
    PlaneComponent* plane = game ? game->playerPlane.get() : nullptr;
    if (!hub || !plane) return;
    const float dt = engine::Time::DeltaTime();
    // Speed times frame time: channel 0.5 at 3 units per second over 0.02 s moves 0.03 units.
    PlaneFlight::Move(
        *plane,
        PlaneFlight::Channel(hub->normalVerticalSpeed, kPlayer) * tuning.maxVerticalSpeed * dt,
        PlaneFlight::Channel(hub->normalHorisontalSpeed, kPlayer) * tuning.maxHorisontalSpeed * dt);
}

void MovingPlayerSystem::SwitchOnGravity(int planeIndex) {
    PlaneComponent* plane = game ? game->playerPlane.get() : nullptr;
    if (planeIndex == kPlayer && plane) PlaneFlight::SwitchOnGravity(*plane);
}

void MovingPlayerSystem::SwitchOffGravity(int planeIndex) {
    PlaneComponent* plane = game ? game->playerPlane.get() : nullptr;
    // The event carries a plane index, so an enemy's climb must not lift the player's machine.
    if (planeIndex == kPlayer && plane) PlaneFlight::SwitchOffGravity(*plane);
}

}  // namespace Velkor
