/*
 * Forwards static time calls to the current engine's clock, which is looked up again on each call,
 * so no reference is kept across a change of engine. Readings are cast to float, except the frame
 * count and the calendar time.
 */
#include "engine/core/Time.h"

#include <ctime>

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
float Time::RealtimeSinceStartup() { return static_cast<float>(C().UnscaledTime()); }
float Time::TimeScale() { return static_cast<float>(C().TimeScale()); }
void Time::SetTimeScale(float scale) { C().SetTimeScale(scale); }
std::uint64_t Time::FrameCount() { return C().FrameCount(); }

std::chrono::system_clock::time_point Time::Now() {
    const auto& start = Engine::Current().Config().startTime;
    if (!start) return std::chrono::system_clock::now();
    // Counted from the unscaled clock, so the time scale does not bend the calendar: a start time
    // of 1000 with 2.5 seconds elapsed gives 1002.5 seconds after the system clock's epoch.
    const auto since = std::chrono::duration<double>(C().UnscaledTime());
    return std::chrono::system_clock::from_time_t(static_cast<std::time_t>(*start)) +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(since);
}

}  // namespace engine
