/*
 * Answers the game's questions about time by forwarding each call to the clock of the engine that
 * is current at that moment, so nothing is cached here. Clock values are narrowed to float on the
 * way out. The calendar time is worked out separately, from the configured start time and the
 * unscaled clock.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
Clock& C() { return Engine::Current().GetClock(); }
}  // namespace

float Time::Seconds() { return static_cast<float>(C().Time()); }
float Time::DeltaTime() { return static_cast<float>(C().DeltaTime()); }
float Time::FixedDeltaTime() { return static_cast<float>(C().FixedDeltaTime()); }
void Time::SetFixedDeltaTime(float dt) { C().SetFixedDeltaTime(dt); }
float Time::UnscaledTime() { return static_cast<float>(C().UnscaledTime()); }
float Time::UnscaledDeltaTime() { return static_cast<float>(C().UnscaledDeltaTime()); }
// Reads the same clock as UnscaledTime, so the two agree within a frame.
float Time::RealtimeSinceStartup() { return static_cast<float>(C().UnscaledTime()); }
float Time::TimeScale() { return static_cast<float>(C().TimeScale()); }
void Time::SetTimeScale(float scale) { C().SetTimeScale(scale); }
std::uint64_t Time::FrameCount() { return C().FrameCount(); }

// A 64-bit nanosecond clock ends near second 9223372036, about 101 days after the latest start, so
// it passes.
static_assert(
    std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::duration::max())
            .count() > Time::kLatestStartTime,
    "the system clock cannot hold the latest start time");

std::chrono::system_clock::time_point Time::Now() {
    using std::chrono::system_clock;
    const auto& start = Engine::Current().Config().startTime;
    if (!start) return system_clock::now();
    // Whoever set the start kept it within the clock: a larger one would wrap round.
    assert(*start >= 0 && *start <= kLatestStartTime && "a start time the clock cannot hold");
    const system_clock::time_point startPoint{
        std::chrono::seconds(std::clamp<std::int64_t>(*start, 0, kLatestStartTime))};
    const std::chrono::duration<double> since(C().UnscaledTime());
    // Compared as floating-point seconds before the cast, since a value too large for the clock's
    // integer ticks could not be converted.
    const std::chrono::duration<double> room = system_clock::time_point::max() - startPoint;
    if (since >= room) return system_clock::time_point::max();
    return startPoint + std::chrono::duration_cast<system_clock::duration>(since);
}

}  // namespace engine
