#include "game/scene/BattleTables.h"

namespace Velkor::BattleTables {

void AddPlayerFlightSystems(const LevelStates& /*states*/, const GameSceneParts& /*parts*/) {}

}  // namespace Velkor::BattleTables
