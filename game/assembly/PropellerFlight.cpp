/*
 * Tells whether a machine's blades may turn, ruling out an index outside the steering list before
 * looking at the game state.
 */
#include "game/assembly/PropellerFlight.h"

#include "game/framework/Bootstrap.h"
#include "game/framework/GameState.h"

namespace Velkor {

bool PropellersRun(const std::vector<float>& steering, int planeNum) {
    if (planeNum < 0 || static_cast<size_t>(planeNum) >= steering.size()) return false;
    return Bootstrap::currentState && Bootstrap::currentState->Type() == EGamestate::Game;
}

}  // namespace Velkor
