#pragma once

#include "game/framework/GameData.h"
#include "game/machine/CharacterComponent.h"

namespace Velkor {

/// The pilots of the level's machines, looked up in the level's record. Each returns null when
/// the machine or its pilot is missing (nothing drawn yet, an enemy without a pilot, a pilot
/// destroyed), so callers skip what they cannot film or test.
class PlanePilots {
public:
    static CharacterComponent* Player(const GameData& game);
    /// Enemy slot `slot` (0: the main enemy, plane index 1).
    static CharacterComponent* Enemie(GameData& game, int slot);
    /// By plane index: 0 the player, p >= 1 enemy slot p - 1.
    static CharacterComponent* OfPlane(GameData& game, int planeIndex);
};

}  // namespace Velkor
