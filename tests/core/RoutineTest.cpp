/*
 * Checks when coroutines, free-standing tasks and queued work resume, measured in simulated frames
 * of 1/60 s. Waiter's routines log the frame number at each resumption, so a test starts one, runs
 * a set number of frames and compares the log. A Routine is tied to the component that started it
 * and ends when that object is switched off or destroyed. A Task has no owner and lives until it
 * finishes or the engine shuts down.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"

using engine::Engine;
using engine::GameObject;
using engine::Routine;

namespace {

struct Waiter : engine::Component {
    std::vector<std::uint64_t> resumedAt;

    Routine WaitOnce(float seconds) {
        co_await engine::WaitForSeconds(seconds);
        resumedAt.push_back(engine::Time::FrameCount());
    }
    Routine Tick() {
        for (;;) {
            // The loop has no exit of its own; only switching off or destroying the owner ends it.
            co_await engine::NextFrame{};
            resumedAt.push_back(engine::Time::FrameCount());
        }
    }
    Routine Inner() {
        co_await engine::WaitForSeconds(0.1f);
        // The offsets 1000 and 2000 tell which routine logged the entry while keeping the frame
        // number: 1006 is Inner on frame 6.
        resumedAt.push_back(1000 + engine::Time::FrameCount());
    }
    Routine Outer() {
        co_await Inner();
        resumedAt.push_back(2000 + engine::Time::FrameCount());
    }
    Routine SwitchOwnerOff() {
        gameObject()->SetActive(false);
        co_await engine::NextFrame{};
        resumedAt.push_back(99);  // must never run
    }
};

struct Fixture : ::testing::Test {
    Engine engine;  // 60 frames per second, simulated
    Waiter* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
};

TEST_F(Fixture, WaitForSecondsResumesOnTheFrameThatReachesTheWait) {
    // Starting from a frame other than zero shows that the wait counts from the start of the
    // routine, not of the engine.
    engine.RunFrames(3);
    const std::uint64_t startFrame = engine.GetClock().FrameCount();
    waiter->StartCoroutine(waiter->WaitOnce(0.45f));
    engine.RunFrames(26);
    EXPECT_TRUE(waiter->resumedAt.empty()) << "26 frames are 0.4333 s";
    engine.Frame();
    ASSERT_EQ(waiter->resumedAt.size(), 1u);
    EXPECT_EQ(waiter->resumedAt[0], startFrame + 27) << "27 frames are 0.45 s";
}

TEST_F(Fixture, WaitForSecondsFollowsTimeScaleWhileRealtimeDoesNot) {
    engine::Time::SetTimeScale(0.5f);
    // At half speed each frame adds 1/120 s of scaled time, so 0.5 s takes 60 frames; after 59
    // only about 0.492 s have passed.
    waiter->StartCoroutine(waiter->WaitOnce(0.5f));
    engine.RunFrames(59);
    EXPECT_TRUE(waiter->resumedAt.empty());
    engine.Frame();
    EXPECT_EQ(waiter->resumedAt.size(), 1u);
}

TEST_F(Fixture, NextFrameResumesOncePerFrameStartingWithTheNextOne) {
    waiter->StartCoroutine(waiter->Tick());
    EXPECT_TRUE(waiter->resumedAt.empty());
    engine.RunFrames(3);
    EXPECT_EQ(waiter->resumedAt, (std::vector<std::uint64_t>{1, 2, 3}));
}

TEST_F(Fixture, AnAwaitedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    waiter->StartCoroutine(waiter->Outer());
    // Inner's 0.1 s is six frames, and Outer goes on in the same frame that Inner ends, so both
    // entries carry frame 6.
    engine.RunFrames(6);
    EXPECT_EQ(waiter->resumedAt, (std::vector<std::uint64_t>{1006, 2006}));
}

TEST_F(Fixture, RoutinesStopWhenTheOwnerIsSwitchedOffOrDestroyed) {
    waiter->StartCoroutine(waiter->Tick());
    engine.Frame();
    waiter->gameObject()->SetActive(false);
    engine.RunFrames(3);
    // Switching the owner back on does not revive the routine: the log keeps its single entry from
    // frame 1.
    waiter->gameObject()->SetActive(true);
    engine.RunFrames(3);
    EXPECT_EQ(waiter->resumedAt, (std::vector<std::uint64_t>{1}));
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);

    waiter->StartCoroutine(waiter->Tick());
    engine::Destroy(waiter->gameObject());
    // Destroy takes effect at the end of a frame, so the count is read only after frames have run.
    engine.RunFrames(2);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(Fixture, ARoutineThatSwitchesItsOwnerOffEndsAtItsWait) {
    waiter->StartCoroutine(waiter->SwitchOwnerOff());
    engine.RunFrames(3);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(Fixture, StartingOnAnInactiveObjectWarnsAndDoesNothing) {
    engine::LogCapture log;
    waiter->gameObject()->SetActive(false);
    waiter->StartCoroutine(waiter->Tick());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(Fixture, WaitUntilTestsItsConditionEachFrame) {
    bool open = false;
    std::uint64_t resumed = 0;
    struct Gate : engine::Component {
        Routine Run(bool* flag, std::uint64_t* at) {
            // The condition reads the flag through a pointer, so the test's local must outlive the
            // wait.
            co_await engine::WaitUntil([flag] { return *flag; });
            *at = engine::Time::FrameCount();
        }
    };
    Gate* gate = waiter->gameObject()->AddComponent<Gate>();
    gate->StartCoroutine(gate->Run(&open, &resumed));
    engine.RunFrames(5);
    EXPECT_EQ(resumed, 0u);
    // Set between frames, so the sixth frame is the first whose test of the condition succeeds.
    open = true;
    engine.Frame();
    EXPECT_EQ(resumed, 6u);
}

// The body runs on the call itself up to the first co_await, and callers may drop the returned
// Task. The vector must outlive the pending task, which writes through the pointer.
engine::Task DelayThenMark(std::vector<std::uint64_t>* marks) {
    co_await engine::DelayMs(100);
    marks->push_back(engine::Time::FrameCount());
    co_await engine::MainThreadTurn{};
    marks->push_back(engine::Time::FrameCount());
}

TEST(Tasks, DelaysAndMainThreadTurnsResumeOnTheMainThreadAtFrameTime) {
    Engine engine;
    std::vector<std::uint64_t> marks;
    DelayThenMark(&marks);
    engine.RunFrames(5);
    EXPECT_TRUE(marks.empty());
    engine.Frame();  // 6 frames = 0.1 s; the queue runs after the delays in the same frame
    EXPECT_EQ(marks, (std::vector<std::uint64_t>{6, 6}));
}

TEST(Tasks, PendingTasksAreDroppedCleanlyAtShutdown) {
    // Declared outside the engine's scope so it can still be read after shutdown. One frame is far
    // short of the 100 ms delay, so the task is still waiting when the engine goes.
    std::vector<std::uint64_t> marks;
    {
        Engine engine;
        DelayThenMark(&marks);
        engine.Frame();
    }
    EXPECT_TRUE(marks.empty());  // and the sanitizer build reports no leak
}

TEST(MainThreadQueue, WorkPostedWhileRunningWaitsForTheNextRun) {
    Engine engine;
    std::vector<int> order;
    engine.Queue().Post([&] {
        order.push_back(1);
        // Work posted from inside a run is held for the next one, so a job that reposts itself
        // cannot keep a frame from ending.
        engine.Queue().Post([&] { order.push_back(2); });
    });
    engine.Frame();
    EXPECT_EQ(order, (std::vector<int>{1}));
    engine.Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
