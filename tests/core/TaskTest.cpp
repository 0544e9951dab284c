#include <gtest/gtest.h>

#include "engine/core/Api.h"

namespace {

// Guards against the awaiters of Task being declared but never defined (a link error at first use).
engine::Task TurnThenCount(int& steps) {
    ++steps;
    co_await engine::MainThreadTurn{};
    ++steps;
}

engine::Task DelayThenCount(int& steps) {
    co_await engine::DelayMs(100);
    ++steps;
}

TEST(Task, MainThreadTurnResumesWhenTheQueueRuns) {
    engine::Engine e;
    int steps = 0;
    TurnThenCount(steps);
    EXPECT_EQ(steps, 1);
    e.Frame();
    EXPECT_EQ(steps, 2);
}

TEST(Task, DelayMsResumesOnceTheRealTimeHasPassed) {
    engine::Engine e;
    int steps = 0;
    DelayThenCount(steps);
    e.RunFrames(5);  // 83 ms
    EXPECT_EQ(steps, 0);
    e.RunFrames(1);  // 100 ms
    EXPECT_EQ(steps, 1);
}

}  // namespace
