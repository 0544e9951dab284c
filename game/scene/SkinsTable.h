#pragma once

#include "game/framework/GameStateSetuper.h"
#include "game/scene/GameSceneParts.h"

// The systems that dress the player's side in the equipped skins.
namespace Velkor::SkinsTable {

/// In Drawing, after the equipment is bound to the player record and before the shop's loader:
/// the ball and pilot skin listeners, then the announcement of the skins worn at the start.
void AddSkinSystems(GameStateSetuper& drawing, const GameSceneParts& parts);

}  // namespace Velkor::SkinsTable
