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
    /// The latest calendar start an engine may be given (seconds since 1970, UTC): the end of
    /// the year 2261. A system clock that counts nanoseconds (GCC's) ends in April 2262; the
    /// months between leave room for a long run and for dates reckoned from now (a renewal a day
    /// on).
    static constexpr std::int64_t kLatestStartTime = 9214646399;
    /// The calendar: the system's, or the engine's start time plus the unscaled time since when
    /// the engine was given one (recorded runs and replays), held at the clock's last moment
    /// rather than wrapping round past it.
    static std::chrono::system_clock::time_point Now();
};

}  // namespace engine
