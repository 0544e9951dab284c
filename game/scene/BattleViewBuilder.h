#pragma once

#include "game/scene/BattleViewData.h"
#include "game/scene/GameSceneParts.h"

namespace Velkor {

/// Builds how the battle is filmed and its small effects: the camera rig on the main camera (a
/// two-machine shot and a player shot, chosen by an animator), the enemy preview camera and its
/// picture, the smoke of each machine, the result emoji bubble and the flung-pilot explosion.
/// Needs the main camera, the templates holder and the drawing screen in `parts`.
class BattleViewBuilder {
public:
    static void Build(const BattleViewData& data, GameSceneParts& parts);
};

}  // namespace Velkor
