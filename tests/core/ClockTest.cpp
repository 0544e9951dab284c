/*
 * Checks how the clock turns frame lengths into fixed physics steps of 0.02 s: time left over is
 * carried to the next frame, while a step cap, the time scale and a maximum frame length limit
 * what falls due. The helper plays the frame loop, and the tests compare its step counts.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

namespace {

// Physics steps due in each of `frames` frames of length `dt`.
std::vector<int> StepsPerFrame(engine::Clock& clock, double dt, int frames) {
    std::vector<int> out;
    for (int i = 0; i < frames; ++i) {
        clock.BeginFrame(dt);
        // NextFixedStep uses up the time owed, so it is called until it refuses; EndFixedSteps
        // then closes the frame.
        int steps = 0;
        while (clock.NextFixedStep()) ++steps;
        clock.EndFixedSteps();
        out.push_back(steps);
    }
    return out;
}

TEST(FixedStepAccumulator, RunsOneStepPerFiftiethOfASecondWhateverTheFrameRate) {
    struct Case {
        double frameDelta;
        int frames;
        std::vector<int> expected;
    };
    // At 60 fps the first frame has 0.0167 s, too little for a step; the second reaches 0.0333 s,
    // runs one and carries 0.0133 s over.
    const Case cases[] = {
        {1.0 / 60.0, 6, {0, 1, 1, 1, 1, 1}},  // 0.1 s: five steps
        {1.0 / 30.0, 3, {1, 2, 2}},           // 0.1 s: five steps
        {0.02, 3, {1, 1, 1}},
        {0.01, 4, {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        engine::Clock clock;
        EXPECT_EQ(StepsPerFrame(clock, c.frameDelta, c.frames), c.expected)
            << "frame delta " << c.frameDelta;
    }
}

TEST(FixedStepAccumulator, CapsStepsPerFrameAndDropsTheBacklog) {
    engine::Clock clock;
    clock.SetMaxFixedStepsPerFrame(4);
    EXPECT_EQ(StepsPerFrame(clock, 0.3, 2), (std::vector<int>{4, 4}))
        << "a long frame runs at most 4 steps and then starts afresh";
    // The counts would be 4 and 4 even with the backlog of 11 steps kept; this line shows that
    // fixed time has caught up instead.
    EXPECT_NEAR(clock.FixedTime(), clock.FrameTime(), 1e-9);
}

TEST(FixedStepAccumulator, TimeScaleSlowsPhysicsAndZeroStopsIt) {
    engine::Clock clock;
    clock.SetTimeScale(0.0);
    EXPECT_EQ(StepsPerFrame(clock, 0.02, 3), (std::vector<int>{0, 0, 0}));
    EXPECT_NEAR(clock.UnscaledTime(), 0.06, 1e-12);
    clock.SetTimeScale(0.5);
    // Half of 0.02 s is 0.01 s a frame, so a step falls due in every second frame.
    EXPECT_EQ(StepsPerFrame(clock, 0.02, 4), (std::vector<int>{0, 1, 0, 1}));
}

TEST(FixedStepAccumulator, ClampsAHugeFrameToTheMaximumDelta) {
    engine::Clock clock;
    clock.BeginFrame(5.0);
    EXPECT_NEAR(clock.DeltaTime(), 1.0 / 3.0, 1e-12);
}

}  // namespace
