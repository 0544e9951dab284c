#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FrameStats.h"

namespace {

// Feeds `frames` frames of `frameSeconds` each, one every `intervalSeconds`, and returns what
// was printed.
std::string Feed(int frames, double frameSeconds, double intervalSeconds) {
    engine::FrameStats stats(3.0);
    testing::internal::CaptureStdout();
    for (int i = 0; i < frames; ++i) {
        stats.Add(frameSeconds, i * intervalSeconds + frameSeconds, 10, 20);
    }
    return testing::internal::GetCapturedStdout();
}

// Guards against the period being counted in time spent on frames rather than on the wall: a
// paced loop (the browser's animation frames) that spends 1 ms of every 16.7 went tens of
// seconds between two lines, and a short fight printed none.
TEST(FrameStats, PrintsALineEveryPeriodOfTheWallClockPacedOrNot) {
    struct Case {
        double frame, interval;
        int frames;
    };
    for (const Case c : {Case{0.001, 1.0 / 60.0, 200}, Case{0.02, 0.02, 160}}) {
        const std::string out = Feed(c.frames, c.frame, c.interval);
        SCOPED_TRACE(out);
        ASSERT_EQ(out.find("frame ms: median"), 0u);
        EXPECT_EQ(out.find("frame ms", 1), std::string::npos) << "one line in 3.3 s";
        const std::string median = c.frame == 0.001 ? "median 1.00" : "median 20.00";
        EXPECT_NE(out.find(median), std::string::npos);
        EXPECT_NE(out.find("draw calls 10 | triangles 20"), std::string::npos);
    }
}

}  // namespace
