#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Clock;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, ScaledTime, RealTime, Condition, FixedStep };
    Kind kind = Kind::None;
    double until = 0.0;
    std::uint64_t frame = 0;  // frame in which the wait began; frame waits resume after it
    std::function<bool()> condition;
};

/// The scheduler's record of one running routine (the outermost one of a chain).
struct RoutineEntry {
    Routine::Handle root;
    std::coroutine_handle<> current;  // innermost routine of the chain, the one to resume
    Component* owner = nullptr;
    RoutineWait wait;
    bool done = false;
    bool stopRequested = false;
    bool resuming = false;  // its frame is on the stack right now
};

/// Runs component-owned routines and free-standing delays against the engine's clock.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Takes the routine and runs it now up to its first wait.
    void Start(Routine routine, Component* owner);
    /// Stops every routine of `owner`; a routine stopping itself ends at its next wait.
    void StopOwner(const Component* owner);
    /// Resumes routines whose frame, time or condition wait is over (after the frame's updates).
    void ResumeFrameWaits();
    /// Resumes routines waiting for the end of a physics step.
    void ResumeFixedStepWaits();
    /// Resumes free-standing delays whose time has come.
    void ResumeDelays();
    void AddDelay(std::coroutine_handle<> h, double realSeconds);
    std::size_t RunningCount() const;

    /// Called by awaiters: records what the routine now waits for.
    void SetWait(RoutineEntry* entry, RoutineWait wait);
    const Clock& GetClock() const { return clock_; }

private:
    void Resume(RoutineEntry& entry);
    void Finish(RoutineEntry& entry);
    void Sweep();

    struct Delay {
        std::coroutine_handle<> handle;
        double until;
        std::uint64_t frame;
    };
    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    std::vector<Delay> delays_;
};

}  // namespace engine
