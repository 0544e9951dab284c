#pragma once

#include "game/battle/PlaneTilt.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

/// Tilts each enemy machine around its own pilot while it steers sideways and levels it out
/// afterwards, as the player's machine does; enemy pilots face the other way.
class RotatingEnemiePlaneSystem : public GameSystem, public IUpdating {
public:
    void OnUpdate() override;

    PlaneTilt tilt;  // shared by every enemy; its rates are scene-set
};

}  // namespace Velkor
