/*
 * Passes each enemy's horizontal steering channel to the shared tilt every frame, after OnInit has
 * loaded the plan's rates. Without a plan the rates stay as they were.
 */
#include "game/battle/RotatingEnemiePlaneSystem.h"

#include "engine/core/Time.h"
#include "game/battle/PlaneFlight.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void RotatingEnemiePlaneSystem::OnInit() {
    if (!game || !game->levelPlan) return;
    tilt.rates.changeAngleSpeed = game->levelPlan->enemyFlight.changeAngleSpeed;
    tilt.rates.changeAngleBackSpeed = game->levelPlan->enemyFlight.changeAngleBackSpeed;
}

void RotatingEnemiePlaneSystem::OnUpdate() {
    EventManager* hub = EventManager::Instance();
    if (!hub || !game) return;
    const float dt = engine::Time::DeltaTime();
    const auto& enemies = game->enemiesPlanes();
    for (size_t e = 0; e < enemies.size(); ++e) {
        if (!enemies[e]) continue;
        // Channel 0 is the player's, so enemy slot 0 reads channel 1; empty slots do not shift the
        // rest.
        const int p = static_cast<int>(e) + 1;
        tilt.Update(*enemies[e], PlaneFlight::Channel(hub->normalHorisontalSpeed, p), true, dt);
    }
}

}  // namespace Velkor
