#pragma once

#include "game/framework/GameStateSetuper.h"

// The advertising layer's systems in the level's states.
namespace Velkor::AdsTable {

/// The banner, asked for once the player has won more than one level (Drawing, on entry).
void AddAdsSystems(GameStateSetuper& drawing);

}  // namespace Velkor::AdsTable
