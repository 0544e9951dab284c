#pragma once

#include "game/framework/GameStateSetuper.h"
#include "game/scene/GameSceneParts.h"

// The shop's systems in the level's states.
namespace Velkor::ShopTable {

/// At the start of Drawing, before the reward and mission systems that read the catalogues:
/// the skin systems, the preview stand, then the shop's loader (which announces the skins worn)
/// and the switch between the drawing screen and the Shop state.
void AddShopSystems(GameStateSetuper& drawing, const GameSceneParts& parts);

}  // namespace Velkor::ShopTable
