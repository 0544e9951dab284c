#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// The current engine's clocks, as the game reads them. Inside a physics step, Seconds and
/// DeltaTime are the physics step's.
class Time {
public:
    static float Seconds();
    static float DeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float dt);
    static float UnscaledTime();
    static float UnscaledDeltaTime();
    static float RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t FrameCount();
    /// The calendar: the system's, or the engine's start time plus the unscaled time since when
    /// the engine was given one (recorded runs and replays).
    static std::chrono::system_clock::time_point Now();
};

}  // namespace engine
