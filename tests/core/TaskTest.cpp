#include <gtest/gtest.h>

#include "engine/core/Api.h"

namespace {

engine::Task Steps(std::vector<int>& out) {
    out.push_back(1);
    co_await engine::DelayMs(50);  // three simulated frames of 1/60 s
    out.push_back(2);
    co_await engine::MainThreadTurn();
    out.push_back(3);
}

}  // namespace

// Guards against the awaiters of free-standing tasks being declared but never defined.
TEST(Task, DelayAndMainThreadTurnResumeOnLaterFrames) {
    engine::Engine e;
    std::vector<int> out;
    Steps(out);
    EXPECT_EQ(out, (std::vector<int>{1}));
    e.RunFrames(2);
    EXPECT_EQ(out, (std::vector<int>{1}));
    for (int i = 0; i < 3 && out.size() < 3; ++i) e.Frame();
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
}
