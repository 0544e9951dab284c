#pragma once

#include "game/battle/PlaneTilt.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

/// Tilts the player's machine around its pilot while it steers sideways, and levels it out
/// slowly once the sideways steering ends.
class RotatingPlayerPlaneSystem : public GameSystem, public IUpdating {
public:
    void OnUpdate() override;

    PlaneTilt tilt;  // its rates are scene-set
};

}  // namespace Velkor
