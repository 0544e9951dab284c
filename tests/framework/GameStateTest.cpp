/*
 * Drives GameState and FSMProcessor directly, without a bootstrap or a loaded scene. In the
 * GameState tests, probes write their life-cycle calls to the shared trace, and the tests compare
 * that trace with an exact order. Activate runs the inits at once, but updates stay blocked until
 * the engine's queue has run, so tests that expect updates call RunPending between the two. The
 * state machine tests use plain ints as states, which lets them check keys, allowed targets and
 * delays on their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FrameworkKit.h"
#include "game/framework/FSMProcessor.h"
#include "game/framework/GameState.h"

namespace {

using kit::AddProbe;
using kit::Steps;
using testing::ElementsAre;
using testing::IsEmpty;
using Velkor::EGamestate;
using Velkor::GameState;

class GameStateTest : public testing::Test {
protected:
    // The trace is a function-local static that outlives a test, so entries of the previous test
    // would otherwise show up in this one.
    void SetUp() override { kit::Trace().clear(); }
    engine::Transform& Root() { return root_->transform(); }

    // Must stay above root_: members are constructed in declaration order, and root_ creates its
    // object through the engine's static interface.
    engine::Engine e;
    engine::GameObject* root_ = engine::GameObject::Create("Systems");
};

TEST_F(GameStateTest, UpdatesWaitUntilTheQueueRanOnceAfterEveryInit) {
    auto* a = AddProbe<1>(Root(), "A");
    auto* b = AddProbe<2>(Root(), "B");
    GameState sub(EGamestate::Pause, false, {}, {b});
    GameState state(EGamestate::Game, false, {}, {a});
    // The second list holds the substates that run after the state's own systems, which is why A
    // comes before B in each step.
    state.ContactStates({}, {&sub});

    state.Activate();
    EXPECT_THAT(Steps(), ElementsAre("A.Init", "B.Init"));
    state.RunUpdate();
    state.RunFixedUpdate();
    EXPECT_THAT(Steps(), ElementsAre("A.Init", "B.Init")) << "no update before the queue ran";

    e.Queue().RunPending();
    state.RunUpdate();
    state.RunFixedUpdate();
    EXPECT_THAT(Steps(),
                ElementsAre("A.Init", "B.Init", "A.Update", "B.Update", "A.Fixed", "B.Fixed"));
}

TEST_F(GameStateTest, ReEnteringFromInsideAnUpdateLetsThatPassFinishButHoldsTheNext) {
    auto* a = AddProbe<1>(Root(), "A");
    auto* b = AddProbe<2>(Root(), "B");
    GameState state(EGamestate::Game, false, {}, {a, b});
    state.Activate();
    e.Queue().RunPending();
    // Entering again blocks updates until the queue runs, but the pass already under way still
    // reaches B. The second RunUpdate then adds nothing. No Init appears either, because the state
    // is already inited and is not a restarting one.
    a->onUpdate = [&] { state.Activate(); };
    kit::Trace().clear();

    state.RunUpdate();
    state.RunUpdate();
    EXPECT_THAT(Steps(), ElementsAre("A.Update", "B.Update"));
}

// One row of the entry rules: the restarting flag and the exact trace expected from entering,
// leaving and entering again.
struct EntryCase {
    bool restarting;
    std::vector<std::string> steps;
    friend void PrintTo(const EntryCase& c, std::ostream* os) {
        *os << (c.restarting ? "restarting" : "not restarting");
    }
};

class EntryRules : public GameStateTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(EntryRules, TwoEntriesWithAnExitBetween) {
    auto* a = AddProbe<1>(Root(), "A");
    GameState state(EGamestate::Drawing, GetParam().restarting, {}, {a});
    state.Deactivate(false);  // left before it was ever entered: nothing to dispose
    state.Activate();
    state.Deactivate(false);
    state.Activate();
    EXPECT_EQ(Steps(), GetParam().steps);
    EXPECT_TRUE(state.isInited);
}

// Without the flag the systems are inited on the first entry only and survive the exit, giving one
// Init. With it the exit disposes them, so the second entry has to init again.
INSTANTIATE_TEST_SUITE_P(States, EntryRules,
                         testing::Values(EntryCase{false, {"A.Init"}},
                                         EntryCase{true, {"A.Init", "A.Dispose", "A.Init"}}));

TEST_F(GameStateTest, SceneRestartDisposesOwnSystemsWhateverTheFlagsAndSkipsSubstates) {
    auto* a = AddProbe<1>(Root(), "A");
    auto* b = AddProbe<2>(Root(), "B");
    GameState sub(EGamestate::Pause, true, {}, {b});
    GameState state(EGamestate::Game, false, {}, {a});
    state.ContactStates({&sub}, {});
    // The state was never activated and is not restarting, yet A is disposed: true overrides both
    // conditions that Deactivate(false) respects. B stays untouched although its own state is
    // restarting, because a scene restart does not pass down to substates.
    state.Deactivate(true);
    EXPECT_THAT(Steps(), ElementsAre("A.Dispose"));
    EXPECT_FALSE(state.isInited);
}

TEST_F(GameStateTest, SubstatesRunBeginningFirstThenTheStateThenTheEnd) {
    auto* b1 = AddProbe<1>(Root(), "B1");
    auto* b2 = AddProbe<2>(Root(), "B2");
    auto* own = AddProbe<3>(Root(), "S");
    auto* end = AddProbe<4>(Root(), "E");
    GameState first(EGamestate::Loading, false, {}, {b1});
    GameState second(EGamestate::Menu, false, {}, {b2});
    GameState last(EGamestate::Pause, false, {}, {end});
    GameState state(EGamestate::Game, false, {}, {own});
    // Within the first list the order given is the order run, so B1 comes before B2.
    state.ContactStates({&first, &second}, {&last});

    state.Activate();
    e.Queue().RunPending();
    state.RunUpdate();
    EXPECT_THAT(Steps("Init"), ElementsAre("B1.Init", "B2.Init", "S.Init", "E.Init"));
    EXPECT_THAT(Steps("Update"), ElementsAre("B1.Update", "B2.Update", "S.Update", "E.Update"));
    EXPECT_TRUE(first.isInited) << "a substate shares its flag with its own state";
}

TEST_F(GameStateTest, ComponentsWithoutLifeCycleAndDestroyedSystemsAreNeverCalled) {
    class Plain : public Velkor::GameSystem {};
    auto* plain = engine::GameObject::Create("Plain", &Root())->AddComponent<Plain>();
    auto* a = AddProbe<1>(Root(), "A");
    auto* b = AddProbe<2>(Root(), "B");
    GameState state(EGamestate::Game, true, {}, {plain, a, b});
    ASSERT_EQ(state.Systems().size(), 3u);
    // Systems() keeps an entry for each component it was given, with a null system for one that
    // has no life cycle. InitingSystem() holds just the two probes.
    EXPECT_EQ(state.Systems()[0].system, nullptr);
    EXPECT_EQ(state.InitingSystem().size(), 2u);

    // B is destroyed after the state has stored it, so each later step has to notice that the
    // component is gone. The state is restarting so that Deactivate(false) reaches the dispose
    // step as well.
    engine::DestroyImmediate(b->gameObject());
    state.Activate();
    e.Queue().RunPending();
    state.RunUpdate();
    state.Deactivate(false);
    EXPECT_THAT(Steps(), ElementsAre("A.Init", "A.Update", "A.Dispose"));
}

TEST_F(GameStateTest, QueuedRestoreOfAStateThatIsGoneDoesNothing) {
    auto* a = AddProbe<1>(Root(), "A");
    {
        // Activate leaves a restore entry in the queue, and the block ends the state's life while
        // that entry is still pending.
        GameState state(EGamestate::Game, false, {}, {a});
        state.Activate();
    }
    e.Queue().RunPending();  // must not touch the destroyed state (ASan would report it)
    EXPECT_THAT(Steps(), ElementsAre("A.Init"));
}

// ---------------------------------------------------------------------------------------------
// The state machine

using Fsm = Velkor::FSMProcessor<EGamestate, int>;

// One row of the transition table: the targets Result allows, the target asked for, and whether it
// may be reached.
struct TransitionCase {
    std::vector<EGamestate> allowedFromResult;
    EGamestate target;
    bool allowed;
    friend void PrintTo(const TransitionCase& c, std::ostream* os) {
        *os << "Result to " << Velkor::ToString(c.target) << " with " << c.allowedFromResult.size()
            << " allowed";
    }
};

class Transitions : public testing::TestWithParam<TransitionCase> {};

TEST_P(Transitions, OnlyListedTargetsAreReached) {
    engine::LogCapture log;
    Fsm fsm;
    fsm.AddState(EGamestate::Result, 10, GetParam().allowedFromResult);
    fsm.AddState(EGamestate::Menu, 2, {});
    fsm.SetState(EGamestate::Result);
    fsm.ChangeState(GetParam().target);
    // The second call shows that a refusal changes nothing, as the same error is logged again. In
    // the allowed rows the target is Result itself, so the repeat is one more permitted change
    // from Result to Result.
    fsm.ChangeState(GetParam().target);
    const bool moved = fsm.CurrentStateKey() != EGamestate::Result;
    if (GetParam().allowed) {
        EXPECT_EQ(fsm.CurrentStateKey(), GetParam().target);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    } else {
        EXPECT_FALSE(moved);
        EXPECT_EQ(fsm.State(), 10);
        const std::string text =
            "Not allowed transition from Result to " + Velkor::ToString(GetParam().target) + "!";
        EXPECT_THAT(log.Texts(engine::LogLevel::Error), ElementsAre(text, text));
    }
}

// Staying in the same state is no exception to the list: Result to Result is refused with an empty
// list and with Menu alone, and passes once Result is listed.
INSTANTIATE_TEST_SUITE_P(
    Fsm, Transitions,
    testing::Values(TransitionCase{{}, EGamestate::Menu, false},
                    TransitionCase{{}, EGamestate::Result, false},
                    TransitionCase{{EGamestate::Menu}, EGamestate::Result, false},
                    TransitionCase{{EGamestate::Result}, EGamestate::Result, true},
                    TransitionCase{
                        {EGamestate::Menu, EGamestate::Result}, EGamestate::Result, true}));

TEST(FsmProcessor, UnknownAndDuplicateKeysAreConfigurationErrors) {
    Fsm fsm;
    // Shop is listed as a target but never added. ChangeState therefore gets past the allowed
    // check and fails on the lookup, with an exception where a forbidden change would just log an
    // error.
    fsm.AddState(EGamestate::Menu, 2, {EGamestate::Shop});
    EXPECT_THROW(fsm.AddState(EGamestate::Menu, 3, {}), Velkor::ConfigurationError);
    EXPECT_THROW(fsm.GetState(EGamestate::Game), Velkor::ConfigurationError);
    EXPECT_THROW(fsm.SetState(EGamestate::Game), Velkor::ConfigurationError);
    fsm.SetState(EGamestate::Menu);
    EXPECT_THROW(fsm.ChangeState(EGamestate::Shop), Velkor::ConfigurationError);
    try {
        fsm.GetState(EGamestate::Shop);
    } catch (const Velkor::ConfigurationError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("'Shop'"));
    }
}

TEST(FsmProcessor, SetStateOnlySetsTheFirstStateAndOrderIsRegistration) {
    Fsm fsm;
    fsm.AddState(EGamestate::Shop, 200, {});
    fsm.AddState(EGamestate::Loading, 1, {});
    fsm.SetState(EGamestate::Shop);
    // Ignored, because a current state is already set; later moves have to go through ChangeState.
    fsm.SetState(EGamestate::Loading);
    EXPECT_EQ(fsm.State(), 200);
    // Registration order, not key order: Shop was added first, so 200 comes before 1.
    EXPECT_THAT(fsm.GetAllStates(), ElementsAre(200, 1));
}

TEST(FsmProcessor, DelayedChangeWaitsRealTimeAndChecksThenIgnoringTimeScale) {
    engine::Engine e;
    engine::Time::SetTimeScale(0.0f);
    Fsm fsm;
    fsm.AddState(EGamestate::Loading, 1, {EGamestate::Menu});
    fsm.AddState(EGamestate::Menu, 2, {});
    fsm.SetState(EGamestate::Loading);
    // Half a second is 30 frames at 60 frames per second, so the change is still pending after 29
    // and done after one more. Counted in scaled time it would never come due, as the time scale
    // is 0.
    fsm.ChangeState(EGamestate::Menu, 0.5f);
    EXPECT_EQ(fsm.State(), 1) << "the caller returns at once";
    e.RunFrames(29);
    EXPECT_EQ(fsm.State(), 1);
    e.RunFrames(1);
    EXPECT_EQ(fsm.State(), 2);
}

}  // namespace
