#include "game/scene/BattleTables.h"

namespace Velkor::BattleTables {

void AddOutcomeSystems(const LevelStates& /*states*/, const GameSceneParts& /*parts*/) {}

}  // namespace Velkor::BattleTables
