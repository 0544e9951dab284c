#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

namespace {
// Sums of frame deltas drift by a few ulps; a step or a wait due within this is due.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

void Clock::BeginFrame(double unscaledDelta) {
    const double clamped = std::clamp(unscaledDelta, 0.0, maximumDeltaTime_);
    ++frameCount_;
    unscaledDeltaTime_ = clamped;
    unscaledTime_ += clamped;
    deltaTime_ = clamped * timeScale_;
    time_ += deltaTime_;
    stepsThisFrame_ = 0;
}

bool Clock::NextFixedStep() {
    if (fixedTime_ + fixedDeltaTime_ > time_ + kTimeEpsilon) return false;
    if (stepsThisFrame_ >= maxFixedSteps_) {
        DropFixedBacklog();
        return false;
    }
    fixedTime_ += fixedDeltaTime_;
    ++stepsThisFrame_;
    inFixedStep_ = true;
    return true;
}

}  // namespace engine
