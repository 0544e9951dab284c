/*
 * Runs tweens and sequences through an engine in fixed frames of 1/60 s and checks the values they
 * write, the callbacks they fire and when their handles go inactive. A tween is created, set up
 * through chained calls and then stepped by the TweenManager as frames run, so a duration of 1 s
 * means 60 frames. Many tests stop one frame short of an event or exactly on it, which pins down
 * the frame where a tween starts or ends.
 */
#include <gtest/gtest.h>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Api.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Tween;

// Declaration order matters: the box needs a running engine, and t is bound to the box's
// transform. Once a test destroys the box, t refers to a dead object and must not be read.
struct TweenTest : ::testing::Test {
    engine::Engine engine;
    GameObject* box = GameObject::Create("Box");
    engine::Transform& t = box->transform();
    int completed = 0;

    void Frames(int n) { engine.RunFrames(n); }
    engine::TweenManager& Manager() { return engine.Module<engine::TweenManager>(); }
};

// A small component with a colour, as an image or a label has.
class Tint : public engine::Component {
public:
    glm::vec4 Color() const { return color_; }
    void SetColor(const glm::vec4& c) { color_ = c; }

private:
    glm::vec4 color_{1.0f};
};

TEST_F(TweenTest, ScaleFollowsTheDefaultEaseAndEndsExactlyOnTarget) {
    Tween tween = Tween::Scale(t, 2.0f, 1.0f).OnComplete([this] { ++completed; });
    // Half the time gives 1 - (1 - 0.5)^2 = 0.75 of the way from 1 to 2, hence 1.75.
    Frames(30);
    EXPECT_NEAR(t.LocalScale().x, 1.75f, 1e-4f) << "halfway along the default ease";
    EXPECT_TRUE(tween.IsActive());
    Frames(30);
    // The comparison is exact, so the last step has to land on the target itself and not on a
    // rounded value near it.
    EXPECT_EQ(t.LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive()) << "a finished tween's handle reads inactive";
    Frames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Manager().ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayWaitsThenStartsFromTheValueFoundThen) {
    int started = 0;
    Tween::LocalPosition(t, {10, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] {
        ++started;
    });
    // One frame short of the 0.5 s delay, so the move below happens just before the tween reads
    // its start value.
    Frames(29);
    t.SetLocalPosition({4, 0, 0});  // moved by someone else during the delay
    Frames(1);
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 4.0f);
    Frames(15);
    // Halfway from 4 to 10 is 7; a start value taken when the tween was created would give 5
    // instead.
    EXPECT_NEAR(t.LocalPosition().x, 7.0f, 1e-4f);
    Frames(15);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 10.0f);
}

TEST_F(TweenTest, KilledTweenStopsWhereItIsWithoutCompleting) {
    Tween tween = Tween::Position(t, {0, 80, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([this] {
        ++completed;
    });
    Frames(30);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    Frames(60);
    EXPECT_NEAR(t.Position().y, 40.0f, 1e-3f);
    EXPECT_EQ(completed, 0);
    tween.Kill(true);  // no effect on a dead handle
    // Setters on a dead handle must be harmless: the new callback is neither kept for later nor
    // run at once.
    tween.SetDelay(1.0f).OnComplete([this] { ++completed; });
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, CompleteByTargetFinishesOnlyThatObjectsTweens) {
    GameObject* other = GameObject::Create("Other");
    Tween::Scale(t, 0.0f, 1.0f).OnComplete([this] { ++completed; });
    Tween::LocalPosition(t, {5, 5, 0}, 1.0f).SetDelay(2.0f).OnComplete([this] { ++completed; });
    Tween rest = Tween::Scale(other->transform(), 3.0f, 1.0f);
    Frames(10);

    // Only 10 frames have run, so the first tween is partway and the second is still waiting out
    // its 2 s delay. Both count as completed, and both must write their end values and fire their
    // callbacks.
    EXPECT_EQ(Tween::CompleteAll(box), 2) << "the game object stands for its transform's tweens";
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(t.LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(t.LocalPosition(), glm::vec3(5, 5, 0)) << "even one still in its delay";
    EXPECT_TRUE(rest.IsActive());
    // The transform can be passed as well as the game object that owns it.
    EXPECT_EQ(Tween::KillAll(&other->transform()), 1);
    EXPECT_FALSE(rest.IsActive());
}

TEST_F(TweenTest, TweenOnADestroyedTargetStopsQuietly) {
    // A transform and an ordinary component are both used as targets, since either kind can vanish
    // under a running tween.
    Tint* tint = box->AddComponent<Tint>();
    Tween scale = Tween::Scale(t, 2.0f, 1.0f).OnComplete([this] { ++completed; });
    Tween colour =
        Tween::Color(*tint, glm::vec4(0, 1, 0, 1), 1.0f).OnComplete([this] { ++completed; });
    Frames(10);
    engine::Destroy(box);
    Frames(1);  // destroyed at the end of this frame
    // Longer than the 1 s both tweens had to run, so a survivor would have completed by now and
    // raised the count.
    Frames(60);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(colour.IsActive());
    EXPECT_EQ(Manager().ActiveCount(), 0u);
}

// Guards against completing a tween whose target went between two steps: its setter would
// write into freed memory.
TEST_F(TweenTest, CompletingATweenOfAGoneTargetOnlyEndsIt) {
    Tween scale = Tween::Scale(t, 2.0f, 1.0f).OnComplete([this] { ++completed; });
    // No frame runs between the destruction and Complete, so the manager has had no step in which
    // to drop the tween; Complete itself has to notice that the target is gone.
    engine::DestroyImmediate(box);
    scale.Complete();
    EXPECT_FALSE(scale.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, ScaledTimeByDefaultRealTimeOnRequest) {
    // A scale of 0 stops scaled time altogether, while real time still moves on by one fixed step
    // per frame: 30 frames bring the second number to 0.5.
    engine::Time::SetTimeScale(0.0f);
    float scaled = 0.0f;
    float real = 0.0f;
    Tween::Number(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tween::Number(0.0f, 1.0f, 1.0f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetRealTime();
    Frames(30);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
}

TEST_F(TweenTest, ChainedTweenStartsOnTheNextFrameSoTheRoundTripKeepsItsLength) {
    const glm::vec3 rest = t.LocalScale();
    Tween::Scale(t, rest * 1.4f, 0.4f).OnComplete([&] {
        Tween::Scale(t, rest, 0.4f).OnComplete([this] { ++completed; });
    });
    Frames(24);
    EXPECT_NEAR(t.LocalScale().x, 1.4f, 1e-5f);
    // Each leg of 0.4 s is 24 frames, so the round trip must end on frame 48, and this stops at
    // 47. If the second tween were also stepped in the frame that created it, it would finish one
    // frame early, here.
    Frames(23);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t.LocalScale(), rest);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    std::vector<int> seen;
    Tween::Integer(0, 10, 0.5f, [&](int v) { seen.push_back(v); })
        .SetEase(Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([this] { ++completed; });
    // One loop lasts 30 frames: 15 frames reach 5, 30 reach 10, and the way back ends at 0 on
    // frame 60. OnComplete runs once after both loops, not once per loop.
    Frames(15);
    EXPECT_EQ(seen.back(), 5);
    Frames(15);
    EXPECT_EQ(seen.back(), 10);
    Frames(30);
    EXPECT_EQ(seen.back(), 0) << "a back-and-forth pair ends where it began";
    EXPECT_EQ(completed, 1);

    int rounds = 0;
    // A loop count of -1 never ends. OnUpdate runs once per frame, not once per loop, so 120
    // frames give 120 calls although a loop is only 6 frames long.
    Tween forever = Tween::Timer(0.1f, nullptr).SetLoops(-1).OnUpdate([&] { ++rounds; });
    Frames(120);
    EXPECT_TRUE(forever.IsActive());
    forever.Kill();
    EXPECT_EQ(rounds, 120);
}

TEST_F(TweenTest, FillStaysWithinZeroAndOneEvenWhenTheEaseOvershoots) {
    float fill = 0.5f;
    float highest = 0.0f;
    Tween::Fill([&] { return fill; },
                [&](float f) {
                    fill = f;
                    highest = std::max(highest, f);
                },
                1.0f, 1.0f)
        .SetEase(Ease::OutBack);
    Frames(60);
    EXPECT_FLOAT_EQ(fill, 1.0f);
    EXPECT_LE(highest, 1.0f);
}

TEST_F(TweenTest, UntargetedTweensEndWithTheSceneTargetedOnesOnSurvivors) {
    engine.Scenes().Register(0, [](engine::Scene&) {});
    GameObject* keeper = GameObject::Create("Keeper");
    engine::DontDestroyOnLoad(keeper);
    float value = 0.0f;
    Tween loose = Tween::Number(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    Tween kept = Tween::Scale(keeper->transform(), 2.0f, 1.0f);
    // Both tweens are still well short of their 60 frames, so any that is inactive after the load
    // was ended by the load and had not simply finished.
    Frames(10);
    engine.LoadSceneNow(0);
    EXPECT_FALSE(loose.IsActive()) << "its callback may reach objects of the old scene";
    EXPECT_TRUE(kept.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillOrStartTweensWhileTheManagerSteps) {
    // Declared empty before it is assigned, so that the timer's callback can capture it by
    // reference and call Kill on its own tween.
    Tween first;
    Tween second = Tween::Scale(t, 5.0f, 1.0f);
    first = Tween::Timer(0.1f, [&] {
        second.Kill();
        first.Kill();  // already finishing: ignored
        Tween::Timer(0.1f, [this] { ++completed; });
    });
    Frames(6);
    EXPECT_FALSE(second.IsActive());
    // The timer made inside the callback begins on the following frame and needs all 6 frames of
    // its 0.1 s, so it completes on frame 12.
    Frames(6);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, SequencePlaysStepsInTurnEachFromWhereThePreviousLeftOff) {
    std::vector<std::string> order;
    // The steps end at these frames: the scale at 30, the joined move at 15, the pause at 45 and
    // the last scale at 75. The pause counts from the end of the longer of the two joined steps.
    engine::Sequence::Create()
        .Append(Tween::Scale(t, 2.0f, 0.5f).SetEase(Ease::Linear))
        .Join(Tween::LocalPosition(t, {6, 0, 0}, 0.25f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([&] { order.push_back("pause over"); })
        .Append(Tween::Scale(t, 1.0f, 0.5f).SetEase(Ease::Linear))
        .OnComplete([&] { order.push_back("done"); });
    // Frame 15 is halfway through the first scale, 1 to 2, and exactly the end of the joined move.
    Frames(15);
    EXPECT_NEAR(t.LocalScale().x, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 6.0f) << "the joined step ran alongside";
    Frames(30);
    EXPECT_EQ(order, std::vector<std::string>{"pause over"});
    EXPECT_FLOAT_EQ(t.LocalScale().x, 2.0f);
    Frames(15);
    EXPECT_NEAR(t.LocalScale().x, 1.5f, 1e-4f) << "the last step started from 2, not from 1";
    Frames(15);
    EXPECT_EQ(order, (std::vector<std::string>{"pause over", "done"}));
    EXPECT_EQ(t.LocalScale(), glm::vec3(1.0f));
    // The tweens handed to the sequence must not linger in the manager as separate entries once it
    // is done.
    EXPECT_EQ(Manager().ActiveCount(), 0u);
}

}  // namespace
