/*
 * Each frame moves a phase by `speed` times the frame time, turns it round once it has passed 0 or
 * 1, and places the object at its starting local position plus an eased offset.
 */
#include "game/battle/BounceHitherThither.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Velkor {

namespace {

// The cubic Hermite blend from `from` to `to`, `t` clamped to 0..1.
float SmoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

}  // namespace

void BounceHitherThither::Awake() { startLPos = transform().LocalPosition(); }

void BounceHitherThither::Update() {
    if (t < 0.0f) {
        movingAway = true;
    } else if (t > 1.0f) {
        movingAway = false;
    }
    const float step = speed * engine::Time::DeltaTime();
    t += movingAway ? step : -step;
    // With `maxDisplacement` 2 and t = 0.5 the blend gives 1, so the offset is 2 along `dir`. The
    // clamp in SmoothStep hides the phase's small overrun at either end.
    transform().SetLocalPosition(startLPos +
                                 dir * (maxDisplacement * SmoothStep(0.0f, maxDisplacement, t)));
}

}  // namespace Velkor
