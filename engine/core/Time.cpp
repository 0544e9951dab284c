#include "engine/core/Time.h"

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

}  // namespace engine
