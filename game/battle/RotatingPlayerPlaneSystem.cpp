/*
 * Feeds the player's horizontal steering, channel 0, into the tilt every frame, and does nothing
 * while the hub or the player's machine is absent.
 */
#include "game/battle/RotatingPlayerPlaneSystem.h"

#include "engine/core/Time.h"
#include "game/battle/PlaneFlight.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void RotatingPlayerPlaneSystem::OnUpdate() {
    EventManager* hub = EventManager::Instance();
    PlaneComponent* plane = game ? game->playerPlane.get() : nullptr;
    if (!hub || !plane) return;
    tilt.Update(*plane, PlaneFlight::Channel(hub->normalHorisontalSpeed, 0), false,
                engine::Time::DeltaTime());
}

}  // namespace Velkor
