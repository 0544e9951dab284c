#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Api.h"

namespace {

using std::chrono::system_clock;

// Regression: a start after April 2262 overflowed the clock's nanosecond count, and the calendar
// wrapped round to 1677. The latest start the engine takes is the end of 2261, and a run that
// lasts past the clock's end holds at its last moment.
TEST(Calendar, TheLatestStartIsTheEndOf2261AndTheCalendarNeverWrapsRound) {
    engine::EngineConfig config;
    config.startTime = engine::Time::kLatestStartTime;
    engine::Engine engine(config);
    const auto day = std::chrono::floor<std::chrono::days>(engine::Time::Now());
    EXPECT_EQ(std::chrono::year_month_day(day),
              std::chrono::year_month_day(std::chrono::year(2261), std::chrono::month(12),
                                          std::chrono::day(31)));
    // Some three years of play in one frame: past the clock's end in April 2262.
    engine.GetClock().SetMaximumDeltaTime(1.0e8);
    engine.Frame(1.0e8);
    EXPECT_EQ(engine::Time::Now(), system_clock::time_point::max());
}

TEST(Calendar, ARecordedStartRunsOnTheGamesClock) {
    engine::EngineConfig config;
    config.startTime = 1800000000;
    engine::Engine engine(config);
    engine.Frame(0.25);
    EXPECT_EQ(engine::Time::Now(), system_clock::time_point(std::chrono::seconds(1800000000)) +
                                       std::chrono::milliseconds(250));
}

}  // namespace
