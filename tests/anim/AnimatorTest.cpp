/*
 * Drives Animator state machines frame by frame and checks which state is current, what its clip
 * has written and which entries were reported. States and transitions are added first; then
 * triggers, bools or Play pick a state, and a frame must run before a trigger or bool takes
 * effect, whereas Play acts at once. The expected positions rest on a frame of 1/60 s, so 30
 * frames make half a second. The tests cover a sliding counter, bool transitions, copies of a
 * template and blend times.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Api.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::GameObject;
using engine::Keyframe;
using engine::Transform;

// A counter that slides in on "Show" and out on "Return", half a second each way.
struct CounterTest : ::testing::Test {
    // Members initialise in the order they are declared, so the engine has to come before the
    // counter, and the counter before the animator added to it.
    engine::Engine engine;
    GameObject* counter = GameObject::Create("Counter");
    Animator* animator = counter->AddComponent<Animator>();
    std::vector<std::string> entered;

    CounterTest() {
        Transform& t = counter->transform();
        const glm::vec3 out{0, 300, 0};
        const glm::vec3 in{0, 0, 0};
        animator->AddState("Hidden",
                           AnimationClip().Vector(t, &Transform::SetLocalPosition, {{0, out}}));
        animator->AddState("Showing", AnimationClip(0.5f).Vector(t, &Transform::SetLocalPosition,
                                                                 {{0, out}, {0.5f, in}}));
        animator->AddState("Returning", AnimationClip(0.5f).Vector(t, &Transform::SetLocalPosition,
                                                                   {{0, in}, {0.5f, out}}));
        animator->AddTransition("Hidden", "Showing").WhenTrigger("Show");
        animator->AddTransition("Showing", "Returning").WhenTrigger("Return");
        animator->AddTransition("Returning", "Hidden").AtClipEnd();
        // Entering the default state is not among the recorded names: the list the first test
        // expects begins with Showing.
        animator->StateEntered.Add([this](const std::string& s) { entered.push_back(s); });
    }
    float Y() const { return counter->transform().LocalPosition().y; }
};

TEST_F(CounterTest, TriggerMovesToTheNextStateAndIsUsedUp) {
    EXPECT_EQ(animator->CurrentStateName(), "Hidden") << "the first state is the default";
    EXPECT_FLOAT_EQ(Y(), 300.0f);
    engine.Frame();
    animator->SetTrigger("Show");
    engine.Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Showing");
    EXPECT_FALSE(animator->IsTriggerSet("Show"));
    // The frame above entered Showing at the clip's start, so 15 more frames are 0.25 s of a 0.5 s
    // clip: halfway from 300 to 0.
    engine.RunFrames(15);
    EXPECT_NEAR(Y(), 150.0f, 1e-3f);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(Y(), 0.0f) << "a finished clip holds its last key";

    animator->SetTrigger("Return");
    // One frame takes the trigger and 30 play the 0.5 s clip, which leaves one for the move to
    // Hidden.
    engine.RunFrames(32);  // through the clip, then out at its end
    EXPECT_EQ(animator->CurrentStateName(), "Hidden");
    EXPECT_FLOAT_EQ(Y(), 300.0f);
    EXPECT_EQ(entered, (std::vector<std::string>{"Showing", "Returning", "Hidden"}));
}

TEST_F(CounterTest, UnusedTriggerWaitsUntilReset) {
    // A trigger is used up only by a transition that takes it, so this one outlasts the frames
    // spent in Hidden.
    animator->SetTrigger("Return");  // no way out of Hidden on it
    engine.RunFrames(5);
    EXPECT_TRUE(animator->IsTriggerSet("Return"));
    animator->ResetTrigger("Return");
    animator->SetTrigger("Show");
    engine.RunFrames(5);
    EXPECT_EQ(animator->CurrentStateName(), "Showing") << "a stale Return would have sent it back";
}

TEST_F(CounterTest, PlayJumpsToAStateAndSwitchingOnStartsOver) {
    // The start point 1.0 puts the clip at its last key, and the pose is written inside Play: Y
    // reads 0 although no frame has run.
    animator->Play("Showing", 1.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Showing");
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    // An unknown state name is reported with one log line and leaves the current state alone.
    engine::LogCapture log;
    animator->Play("Nowhere");
    EXPECT_EQ(animator->CurrentStateName(), "Showing");
    EXPECT_EQ(log.Lines().size(), 1u);

    // Switching on again returns to the default state and applies its pose immediately, so Hidden
    // and 300 are expected without running a frame.
    counter->SetActive(false);
    counter->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Hidden");
    EXPECT_FLOAT_EQ(Y(), 300.0f);
}

TEST(AnimatorBools, BoolTransitionsGoBothWaysFromTheStartState) {
    engine::Engine engine;
    GameObject* marker = GameObject::Create("Marker");
    auto* animator = marker->AddComponent<Animator>();
    float pulse = -1.0f;
    auto record = [&pulse](Animator&, float k) { pulse = k; };
    animator->AddState("Idle");
    animator->AddState("Appear", AnimationClip(0.25f).OnSample(record));
    animator->AddState("Connected", AnimationClip(1.0f, true).OnSample(record));
    animator->AddTransition("Appear", "Idle").AtClipEnd();
    animator->AddTransition(Animator::kAnyState, "Connected").WhenBool("Connected", true);
    animator->AddTransition("Connected", "Idle").WhenBool("Connected", false);

    animator->Play("Appear");  // the marker's start animation
    // The 0.25 s clip takes 15 frames; the sixteenth leaves room for the clip-end transition to
    // Idle.
    engine.RunFrames(16);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetBool("Connected", true);
    engine.Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Connected");
    // 90 frames are 1.5 s, one and a half rounds of the 1 s clip, so the sample reads 0.5. If the
    // held bool entered the state anew on each frame, the sample would stay near 0.
    engine.RunFrames(90);
    EXPECT_EQ(animator->CurrentStateName(), "Connected")
        << "a held bool does not restart the state";
    EXPECT_NEAR(pulse, 0.5f, 1e-3f) << "a looping clip goes round";
    EXPECT_TRUE(animator->GetBool("Connected"));
    animator->SetBool("Connected", false);
    engine.Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST(AnimatorCopies, CopyOfATemplateDrivesItsOwnObjects) {
    engine::Engine engine;
    GameObject* gun = engine::Resources::CreateTemplate("Details/Gun");
    GameObject* barrel = GameObject::Create("Barrel", &gun->transform());
    auto* animator = gun->AddComponent<Animator>();
    animator->AddState("Idle");
    animator->AddState("Fire",
                       AnimationClip(0.2f).Vector(barrel->transform(), &Transform::SetLocalPosition,
                                                  {{0, {0, 0, -1}}, {0.2f, {0, 0, 0}}}));
    animator->AddTransition(Animator::kAnyState, "Fire").WhenTrigger("Fire");
    animator->AddTransition("Fire", "Idle").AtClipEnd();

    GameObject* copy = engine::Instantiate(*gun);
    Transform* copiedBarrel = copy->transform().Find("Barrel");
    copy->GetComponent<Animator>()->SetTrigger("Fire");
    engine.Frame();
    EXPECT_EQ(copy->GetComponent<Animator>()->CurrentStateName(), "Fire");
    EXPECT_LT(copiedBarrel->LocalPosition().z, -0.5f);
    EXPECT_EQ(barrel->transform().LocalPosition(), glm::vec3(0.0f)) << "the template is untouched";

    // Destroy takes effect at the end of a frame, so one must run before the clip is fired with
    // its barrel gone.
    engine::Destroy(copiedBarrel->gameObject());
    engine.Frame();
    copy->GetComponent<Animator>()->SetTrigger("Fire");
    engine.RunFrames(3);  // the keyed object is gone: skipped, no crash
    // The five frames since the first shot are fewer than the 12 of the 0.2 s clip, so the
    // clip-end transition to Idle is not yet due.
    EXPECT_EQ(copy->GetComponent<Animator>()->CurrentStateName(), "Fire");
}

TEST(AnimatorRig, TwoShotsSwitchOnTriggersAndReportTheirBlend) {
    engine::Engine engine;
    auto* rig = GameObject::Create("Rig")->AddComponent<Animator>();
    std::vector<std::pair<std::string, float>> shots;
    rig->AddState("Both");
    rig->AddState("Player");
    rig->AddTransition(Animator::kAnyState, "Both").WhenTrigger("Both").WithBlend(0.5f);
    rig->AddTransition(Animator::kAnyState, "Player").WhenTrigger("Player").WithBlend(1.0f);
    rig->StateEntered.Add(
        [&](const std::string& s) { shots.emplace_back(s, rig->CurrentBlendTime()); });

    // A trigger from any state may re-enter the state that is already current, unlike a held bool,
    // so Both is expected in the list with its 0.5 s blend.
    rig->SetTrigger("Both");  // already the live shot: entered again, as a trigger asks
    engine.Frame();
    rig->SetTrigger("Player");
    engine.Frame();
    EXPECT_EQ(shots,
              (std::vector<std::pair<std::string, float>>{{"Both", 0.5f}, {"Player", 1.0f}}));
}

}  // namespace
