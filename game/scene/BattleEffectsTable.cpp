#include "game/scene/BattleTables.h"

namespace Velkor::BattleTables {

void AddBattleEffectsSystems(const LevelStates& /*states*/, const GameSceneParts& /*parts*/) {}

}  // namespace Velkor::BattleTables
