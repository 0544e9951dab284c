/*
 * Gives each machine a number and sizes the hub's two speed lists to match, so that a plane index
 * is also a position in those lists. SetPlaneIndex then spreads the number over the machine's
 * parts.
 */
#include "game/battle/PrepareMovingSystem.h"

#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void PrepareMovingSystem::OnInit() {
    if (!game) return;
    std::vector<engine::Ref<PlaneComponent>>& enemies = game->enemiesPlanes();
    // The player's channel is counted even without a player machine: three enemies give four
    // channels, 0 to 3.
    const size_t machines = enemies.size() + 1;
    if (EventManager* hub = EventManager::Instance()) {
        hub->normalVerticalSpeed.assign(machines, 0.0f);
        hub->normalHorisontalSpeed.assign(machines, 0.0f);
    }
    if (PlaneComponent* plane = game->playerPlane.get()) {
        SetPlaneIndex(*plane, 0);
        // The player's pilot stops sensing and stands as a solid part of the machine.
        if (plane->characterComponent) plane->characterComponent->SwitchOffColliderTrigger();
    }
    for (size_t i = 0; i < enemies.size(); ++i) {
        // An empty slot is skipped but still uses up its number, so later enemies keep slot plus
        // one.
        if (enemies[i]) SetPlaneIndex(*enemies[i], static_cast<int>(i) + 1);
    }
}

void PrepareMovingSystem::SetPlaneIndex(PlaneComponent& machine, int planeIndex) {
    machine.ForEachDetail([planeIndex](DetailComponent* detail) {
        if (detail) detail->SetPlaneIndex(planeIndex);
    });
    for (const auto& ball : machine.ballsComponents) {
        if (ball) ball->SetPlaneIndex(planeIndex);
    }
    machine.planeIndex = planeIndex;
    if (machine.characterComponent) machine.characterComponent->planeIndex = planeIndex;
}

}  // namespace Velkor
