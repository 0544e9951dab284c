#pragma once

#include <vector>

#include "game/framework/EGamestate.h"
#include "game/scene/GameSceneParts.h"

namespace Velkor {

/// The game's pipeline in one place: every state of the game scene, the systems each state runs
/// in order, the order of the states entered at start-up and the changes each state allows.
class GameStateTable {
public:
    /// The states entered one after another when the scene loads; the last one is current.
    static std::vector<EGamestate> StartUpOrder();
    /// Adds a setup object per state, with its systems, under a "States" object.
    static void Build(const GameSceneParts& parts);
};

}  // namespace Velkor
