/*
 * Registers three enemy flight systems on the game state, in the order movement, tilt, marker, and
 * sets them up from the flight data held in the scene parts. The settings are assigned once, here,
 * so the flight data and the camera have to be in `parts` before this runs.
 */
#include "game/battle/EnemieTargetingSystem.h"
#include "game/battle/MovingEnemieSystem.h"
#include "game/battle/RotatingEnemiePlaneSystem.h"
#include "game/scene/BattleTables.h"
#include "game/scene/SceneStartup.h"

namespace Velkor::BattleTables {

using SceneStartup::AddSystem;

// After the match start (the enemies are loaded and their channels exist) and after the
// player's flight, whose pilot the chasing enemy follows.
void AddEnemyFlightSystems(const LevelStates& states, const GameSceneParts& parts) {
    const FlightData::Enemie& tuning = parts.flight.data.enemie;
    auto* moving = AddSystem<MovingEnemieSystem>(*states.game, "MovingEnemieSystem");
    moving->maxSpeed = tuning.maxSpeed;
    moving->enemieChangeSpeedCurve = tuning.enemieChangeSpeedCurve;
    moving->timeOnCurve = tuning.timeOnCurve;
    moving->timeForAI = tuning.timeForAI;
    moving->closeHorisontalDisntace = tuning.closeHorisontalDisntace;
    moving->closeVerticalDisntace = tuning.closeVerticalDisntace;
    auto* tilt = AddSystem<RotatingEnemiePlaneSystem>(*states.game, "RotatingEnemiePlaneSystem");
    tilt->tilt.changeAngleSpeed = tuning.tilt.changeAngleSpeed;
    tilt->tilt.changeAngleBackSpeed = tuning.tilt.changeAngleBackSpeed;
    auto* marker = AddSystem<EnemieTargetingSystem>(*states.game, "EnemieTargetingSystem");
    marker->mainCamera = parts.camera;
    // The offset lies beside the `enemie` section of the flight data, not inside it, so it does
    // not come through `tuning`.
    marker->offset = parts.flight.data.markerOffset;
}

}  // namespace Velkor::BattleTables
