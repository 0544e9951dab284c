#pragma once

#include "game/battle/PlaneTilt.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

/// Tilts each enemy machine around its own pilot while it steers sideways and levels it out
/// afterwards, as the player's machine does; enemy pilots face the other way. The level's plan
/// sets its rates.
class RotatingEnemiePlaneSystem : public GameSystem, public IIniting, public IUpdating {
public:
    void OnInit() override;
    void OnUpdate() override;

    PlaneTilt tilt;  // shared by every enemy; its rates are scene-set unless a plan sets them
};

}  // namespace Velkor
