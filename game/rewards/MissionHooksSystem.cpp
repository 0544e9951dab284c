/*
 * Turns game events and passing time into the daily mission events of the current GameData. The
 * hub handlers read game when they fire, not when they are added, so they follow the record the
 * system holds at that moment.
 */
#include "game/rewards/MissionHooksSystem.h"

#include "engine/core/Time.h"
#include "game/framework/EventManager.h"

namespace Velkor {

void MissionHooksSystem::OnInit() {
    EventManager* hub = EventManager::Instance();
    if (!hub) return;
    // OnInit can run again on the same object; without this, each win or pop would then count
    // twice.
    hub->OnPreparingToResult.RemoveOwner(this);
    hub->OnCheckBalls.RemoveOwner(this);
    hub->OnPreparingToResult.Add(
        [this] {
            if (game && game->win) game->DailyMissionEvents.LevelComplete.Invoke(this);
        },
        this);
    // Raised once for every ball that breaks; the player's own balls are not a pop.
    hub->OnCheckBalls.Add(
        [this](int planeIndex, glm::vec3) {
            if (game && planeIndex != 0) game->DailyMissionEvents.BallPopped.Invoke(this);
        },
        this);
}

void MissionHooksSystem::Update() {
    if (!game) return;  // before start-up hands out the records
    secondsTowardsMinute += engine::Time::UnscaledDeltaTime();
    while (secondsTowardsMinute >= kSecondsPerMinute) {
        // Subtracting instead of resetting keeps the leftover time, and the loop gives a long
        // frame one event per full minute.
        secondsTowardsMinute -= kSecondsPerMinute;
        game->DailyMissionEvents.OneMoreMinuiteSinceStartPassed.Invoke(this);
    }
}

// The handlers capture this, so they must leave the hub before the object goes.
void MissionHooksSystem::OnDestroy() {
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnPreparingToResult.RemoveOwner(this);
        hub->OnCheckBalls.RemoveOwner(this);
    }
}

void MissionHooksSystem::SkinBought(GameData& game, const void* sender) {
    game.DailyMissionEvents.SkinBought.Invoke(sender);
}

}  // namespace Velkor
