#pragma once

#include <cstdint>

namespace engine {

/// The engine's clocks. In simulated mode every frame advances by a fixed real delta, so the same
/// input gives the same game frame for frame.
class Clock {
public:
    /// Advances to a new frame of `unscaledDelta` real seconds (clamped to MaximumDeltaTime).
    void BeginFrame(double unscaledDelta);
    /// True while another physics step is due in this frame; advances the physics time if so.
    bool NextFixedStep();
    void EndFixedSteps() { inFixedStep_ = false; }
    /// Drops physics time that could not be simulated this frame (the step cap was reached).
    void DropFixedBacklog() { fixedTime_ = time_; }

    double Time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double FrameTime() const { return time_; }
    double DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double FixedTime() const { return fixedTime_; }
    double FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(double dt) { fixedDeltaTime_ = dt; }
    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double s) { timeScale_ = s < 0.0 ? 0.0 : s; }
    double MaximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(double dt) { maximumDeltaTime_ = dt; }
    int MaxFixedStepsPerFrame() const { return maxFixedSteps_; }
    void SetMaxFixedStepsPerFrame(int n) { maxFixedSteps_ = n < 1 ? 1 : n; }
    std::uint64_t FrameCount() const { return frameCount_; }

private:
    double time_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedDeltaTime_ = 0.02;
    double timeScale_ = 1.0;
    double maximumDeltaTime_ = 1.0 / 3.0;
    int maxFixedSteps_ = 8;
    int stepsThisFrame_ = 0;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
