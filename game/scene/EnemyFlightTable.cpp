#include "game/scene/BattleTables.h"

namespace Velkor::BattleTables {

void AddEnemyFlightSystems(const LevelStates& /*states*/, const GameSceneParts& /*parts*/) {}

}  // namespace Velkor::BattleTables
