#pragma once

#include "game/framework/GameStateSetuper.h"
#include "game/scene/GameSceneParts.h"

// The daily missions' systems in the level's states.
namespace Velkor::MissionsTable {

/// In Drawing, after the reward systems (a mission's reward is made from the catalogues and the
/// inventory they bind): the missions renewed or rebuilt, their events raised, and the mission
/// screen.
void AddMissionSystems(GameStateSetuper& drawing, const GameSceneParts& parts);

}  // namespace Velkor::MissionsTable
