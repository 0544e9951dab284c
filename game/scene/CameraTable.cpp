#include "game/scene/BattleTables.h"

namespace Velkor::BattleTables {

void AddCameraSystems(const LevelStates& /*states*/, const GameSceneParts& /*parts*/) {}

}  // namespace Velkor::BattleTables
