#include "game/battle/EnemieTargetingSystem.h"
#include "game/battle/MovingEnemieSystem.h"
#include "game/battle/MovingPlayerSystem.h"
#include "game/battle/PrepareMovingSystem.h"
#include "game/battle/RotatingEnemiePlaneSystem.h"
#include "game/scene/BattleTables.h"
#include "game/scene/SceneStartup.h"

namespace Velkor::BattleTables {

using SceneStartup::AddSystem;
using SceneStartup::After;

// After the match start (the enemies are loaded and their channels exist) and after the
// player's flight, whose pilot the chasing enemy follows. The level's plan gives both systems
// the enemies' flight ("battle/flight.json" unless the level changes it).
void AddEnemyFlightSystems(const LevelStates& states, const GameSceneParts& parts) {
    AddSystem<MovingEnemieSystem>(*states.game, "MovingEnemieSystem",
                                  After<PrepareMovingSystem, MovingPlayerSystem>{});
    AddSystem<RotatingEnemiePlaneSystem>(*states.game, "RotatingEnemiePlaneSystem",
                                         After<MovingEnemieSystem>{});
    auto* marker = AddSystem<EnemieTargetingSystem>(*states.game, "EnemieTargetingSystem");
    marker->mainCamera = parts.camera;
    marker->offset = parts.flight.data.markerOffset;
}

}  // namespace Velkor::BattleTables
