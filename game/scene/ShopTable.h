#pragma once

#include "game/framework/GameStateSetuper.h"
#include "game/scene/GameSceneParts.h"

// The shop's systems in the level's states.
namespace Velkor::ShopTable {

/// At the start of Drawing, after the skin systems listen and before the reward and mission
/// systems that read the catalogues: the preview stand, the shop's loader (which binds the
/// inventory and equipment and announces the skins worn) and the switch to the Shop state.
void AddShopSystems(GameStateSetuper& drawing, const GameSceneParts& parts);

}  // namespace Velkor::ShopTable
