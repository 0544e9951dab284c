#pragma once

#include "engine/anim/AnimationCurve.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IFixedUpdating.h"

namespace Velkor {

/// After a won match the player's machine bobs: every physics step its lifted part moves up by
/// `amplitude` x `movingCurve`(time / `period`) of its tuning.
class MovingPlayerPlaneSystem : public GameSystem, public IFixedUpdating {
public:
    void OnFixedUpdate() override;

    float PassedTime() const { return passedTime; }

    /// The bobbing's shape, as "battle/flight.json" tunes it.
    struct Tuning {
        engine::AnimationCurve movingCurve;
        float period = 1.0f;  // seconds per unit of the curve's time
        float amplitude = 0.05f;
    };
    Tuning tuning;  // scene-set
    bool isWorking = true;

private:
    float passedTime = 0.0f;
};

}  // namespace Velkor
