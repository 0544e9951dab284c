/*
 * Picks the plan for the level after the completed ones, stores it in the game data and copies its
 * ball hit points to the event hub, if there is one.
 */
#include "game/scene/LevelPlanSystem.h"

#include <algorithm>
#include <limits>

#include "game/framework/EventManager.h"
#include "game/framework/PlayerData.h"
#include "game/scene/LevelsData.h"

namespace Velkor {

int LevelPlanSystem::LevelNumber(int completedLevelCount) {
    // Adding 1 to the largest int would overflow. Otherwise 4 gives 5, and -3 counts as 0 and
    // gives 1.
    if (completedLevelCount == std::numeric_limits<int>::max()) return completedLevelCount;
    return std::max(completedLevelCount, 0) + 1;
}

void LevelPlanSystem::OnInit() {
    if (!levels) return;
    game->levelPlan = levels->PlanFor(LevelNumber(player->completedLevelCount));
    if (EventManager* hub = EventManager::Instance()) {
        hub->playerBallHP = game->levelPlan->ballHitPoints.player;
        hub->botBallHP = game->levelPlan->ballHitPoints.enemy;
    }
}

}  // namespace Velkor
