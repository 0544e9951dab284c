#pragma once

#include "game/scene/GameSceneParts.h"

namespace Velkor {

/// Builds the holders of the level's machines: an inactive one for the templates copied at run
/// time (balls, the pilot, feet, details) and one for the machines themselves.
class MachinesBuilder {
public:
    /// Sets `parts.templates` and `parts.machines`.
    static void Build(GameSceneParts& parts);
};

}  // namespace Velkor
