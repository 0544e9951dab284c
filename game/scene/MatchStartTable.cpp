#include "game/scene/BattleTables.h"

namespace Velkor::BattleTables {

void AddMatchStartSystems(const LevelStates& /*states*/, const GameSceneParts& /*parts*/) {}

}  // namespace Velkor::BattleTables
