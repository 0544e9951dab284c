#pragma once

#include "game/framework/GameStateSetuper.h"
#include "game/scene/GameSceneParts.h"

// The systems that dress the player's side in the equipped skins.
namespace Velkor::SkinsTable {

/// In Drawing, before the shop's loader (which announces the skins worn): the ball and pilot
/// skin listeners.
void AddSkinSystems(GameStateSetuper& drawing, const GameSceneParts& parts);
/// In Drawing, after the shop's loader has bound the equipment to the player record: the skins
/// asked for at start-up put on, and the skins worn announced once more.
void AddEquippedSkins(GameStateSetuper& drawing, const GameSceneParts& parts);

}  // namespace Velkor::SkinsTable
