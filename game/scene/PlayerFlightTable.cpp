#include "game/battle/MovingPlayerPlaneSystem.h"
#include "game/battle/MovingPlayerSystem.h"
#include "game/battle/PlayerInputSystem.h"
#include "game/battle/RotatingPlayerPlaneSystem.h"
#include "game/scene/BattleTables.h"
#include "game/scene/SceneStartup.h"

namespace Velkor::BattleTables {

using SceneStartup::AddSystem;

// After the match start: the steering channels and the plane indices exist from the first frame
// of the fight.
void AddPlayerFlightSystems(const LevelStates& states, const GameSceneParts& parts) {
    const FlightData::Player& tuning = parts.flight.data.player;
    // The finger sets the player's channels; the hull moves by them in the same frame.
    auto* input = AddSystem<PlayerInputSystem>(*states.game, "PlayerInputSystem");
    input->showJoystick = tuning.showJoystick;
    input->decreasingSpeed = tuning.decreasingSpeed;
    input->startHorizontalLimit = tuning.startHorizontalLimit;
    input->endHorizontalLimit = tuning.endHorizontalLimit;
    input->startVerticalLimit = tuning.startVerticalLimit;
    input->endVerticalLimit = tuning.endVerticalLimit;
    auto* moving = AddSystem<MovingPlayerSystem>(*states.game, "MovingPlayerSystem");
    moving->maxVerticalSpeed = tuning.maxVerticalSpeed;
    moving->maxHorisontalSpeed = tuning.maxHorisontalSpeed;
    auto* tilt = AddSystem<RotatingPlayerPlaneSystem>(*states.game, "RotatingPlayerPlaneSystem");
    tilt->tilt.changeAngleSpeed = tuning.tilt.changeAngleSpeed;
    tilt->tilt.changeAngleBackSpeed = tuning.tilt.changeAngleBackSpeed;
    // The win bobbing: only a won match reaches Result with the level won, so it lives there.
    auto* bobbing = AddSystem<MovingPlayerPlaneSystem>(*states.result, "MovingPlayerPlaneSystem");
    bobbing->movingCurve = tuning.movingCurve;
    bobbing->period = tuning.period;
    bobbing->amplitude = tuning.amplitude;
}

}  // namespace Velkor::BattleTables
