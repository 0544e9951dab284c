#pragma once

#include "game/scene/BattleTables.h"
#include "game/scene/GameSceneParts.h"

namespace Velkor::TutorialsTable {

/// The drawing tutorial, the assembly and restart hints (Drawing, after the drawing and the
/// menu they watch) and the flight hint (Game).
void AddTutorialSystems(const BattleTables::LevelStates& states, const GameSceneParts& parts);

}  // namespace Velkor::TutorialsTable
