#include "game/battle/MovingPlayerPlaneSystem.h"
#include "game/battle/MovingPlayerSystem.h"
#include "game/battle/PlayerInputSystem.h"
#include "game/battle/PrepareMovingSystem.h"
#include "game/battle/RotatingPlayerPlaneSystem.h"
#include "game/scene/BattleTables.h"
#include "game/scene/SceneStartup.h"

namespace Velkor::BattleTables {

using SceneStartup::AddSystem;
using SceneStartup::After;

// The steering channels and the plane indices, which the match start sets, exist from the first
// frame of the fight.
void AddPlayerFlightSystems(const LevelStates& states, const GameSceneParts& parts) {
    const FlightData::Player& tuning = parts.flight.data.player;
    GameStateSetuper& game = *states.game;
    // The finger sets the player's channels; the hull moves by them in the same frame.
    AddSystem<PlayerInputSystem>(game, "PlayerInputSystem", After<PrepareMovingSystem>{})->tuning =
        tuning.input;
    AddSystem<MovingPlayerSystem>(game, "MovingPlayerSystem", After<PlayerInputSystem>{})->tuning =
        tuning.speeds;
    AddSystem<RotatingPlayerPlaneSystem>(game, "RotatingPlayerPlaneSystem")->tilt.rates =
        tuning.tilt;
    // The win bobbing: only a won match reaches Result with the level won, so it lives there.
    AddSystem<MovingPlayerPlaneSystem>(*states.result, "MovingPlayerPlaneSystem")->tuning =
        tuning.winBobbing;
}

}  // namespace Velkor::BattleTables
