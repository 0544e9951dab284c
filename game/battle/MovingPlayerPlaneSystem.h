#pragma once

#include "engine/anim/AnimationCurve.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IFixedUpdating.h"

namespace Velkor {

/// After a won match the player's machine bobs: every physics step its lifted part moves up by
/// `amplitude` x `movingCurve`(time / `period`).
class MovingPlayerPlaneSystem : public GameSystem, public IFixedUpdating {
public:
    void OnFixedUpdate() override;

    float PassedTime() const { return passedTime; }

    // Scene-set.
    engine::AnimationCurve movingCurve;
    float period = 1.0f;  // seconds per unit of the curve's time
    float amplitude = 0.05f;
    bool isWorking = true;

private:
    float passedTime = 0.0f;
};

}  // namespace Velkor
