#include "game/scene/BattleTables.h"

namespace Velkor::BattleTables {

void AddShootingSystems(const LevelStates& /*states*/, const GameSceneParts& /*parts*/) {}

}  // namespace Velkor::BattleTables
