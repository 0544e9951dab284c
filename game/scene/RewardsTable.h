#pragma once

#include "game/framework/GameStateSetuper.h"
#include "game/scene/GameSceneParts.h"

// The reward systems in the level's states.
namespace Velkor::RewardsTable {

/// At the start of Drawing, after the shop's loader has bound the inventory and equipment: the skin
/// the progress bar fills towards, and the one listener of the grant signals (which stays for
/// the whole scene load, as grants come in every state).
void AddRewardSystems(GameStateSetuper& drawing, const GameSceneParts& parts);

}  // namespace Velkor::RewardsTable
