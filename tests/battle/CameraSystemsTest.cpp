// Filming the fight: which shot is live, how far back the shots stand, the enemy preview's
// place, and the flung-pilot rule that ends a match.
#include <gtest/gtest.h>

#include "TwoMachinesFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/rig/CameraShake.h"
#include "engine/rig/VirtualCamera.h"
#include "game/battle/CameraMovingSystem.h"
#include "game/battle/CameraRotator.h"
#include "game/battle/ChangeCameraPositionSystem.h"
#include "game/battle/RTCameraFollowSystem.h"
#include "game/battle/SetCameraSystem.h"
#include "game/framework/Bootstrap.h"

namespace {

using Velkor::CameraMovingSystem;

// The tolerance applies to each axis on its own, not to the distance between the points, and the
// macros don't stop the test, so a wrong vector reports every axis that is off.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// OffsetFor gives half the distance on x with its sign kept, and on z 4.4 times the size of that
// half, held at -40 or further back. A distance of 20 gives x = 10 and z = -44, and -20 mirrors
// only x. At 10 the product is just 22, so -40 stands, and 40 gives 4.4 x 20 = 88.
TEST(ChangeCameraPosition, BacksOffWithHalfThePilotsDistanceButNeverNearerThanClosest) {
    const Velkor::ChangeCameraPositionSystem framing;
    struct Case {
        float relative;
        glm::vec3 offset;
    };
    for (const Case& c : {Case{10, {5, 0, -40}},  // 4.4 x 5 = 22: the closest distance holds
                          Case{20, {10, 0, -44}}, Case{-20, {-10, 0, -44}}, Case{0, {0, 0, -40}},
                          Case{40, {20, 0, -88}}}) {
        SCOPED_TRACE(c.relative);
        ExpectNear(framing.OffsetFor(c.relative), c.offset);
    }
}

// The base fixture is constructed before these members, so its engine is already there when their
// initialisers create objects.
struct CameraSystems : TwoMachinesFixture, ::testing::Test {
    engine::VirtualCamera* both = Shot("Both");
    engine::VirtualCamera* close = Shot("Player");
    engine::Animator* animator =
        engine::GameObject::Create("Rig")->AddComponent<engine::Animator>();

    // Both transitions start from any state, so a trigger switches the shot whichever one is live.
    // The state names are the ones the tests read back through CurrentStateName.
    CameraSystems() {
        animator->AddState("Drawing");
        animator->AddState("Both");
        animator->AddState("Player");
        animator->AddTransition(engine::Animator::kAnyState, "Both").WhenTrigger("Both");
        animator->AddTransition(engine::Animator::kAnyState, "Player").WhenTrigger("Player");
    }
    // The state event is static, while the systems listening to it belong to one test. Without
    // this a later Invoke would reach listeners whose fixture is gone.
    ~CameraSystems() override { Velkor::Bootstrap::OnStateChangedEvent.Clear(); }

    static engine::VirtualCamera* Shot(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::VirtualCamera>();
    }
};

// The pilots stand 14 - (-6) = 20 apart on x, so the shot moves 10 sideways and 4.4 x 10 = 44
// back. From the player at -6 that puts it at x = 4, midway between them. The enemy's extra height
// of 3 doesn't enter the offset.
TEST_F(CameraSystems, FramingFollowsThePilotsAsTheyMove) {
    auto* framing = System<Velkor::ChangeCameraPositionSystem>();
    framing->virtualCamera = both;
    PilotOf(player).SetPosition({-6, 0, 0});
    PilotOf(enemie).SetPosition({14, 3, 0});
    framing->OnUpdate();
    ExpectNear(both->followOffset, {10, 0, -44});
    // No enemy pilot: the shot stays on the player at the closest distance.
    level->SetEnemiesPlanes({});
    framing->OnUpdate();
    ExpectNear(both->followOffset, {0, 0, -40});
}

TEST_F(CameraSystems, AHitOnAMainPilotShakesTheCamera) {
    auto* moving = System<CameraMovingSystem>();
    moving->shake = engine::GameObject::Create("Camera")->AddComponent<engine::CameraShake>();
    moving->hitShakeAmplitude = 0.3f;
    // Keep this shorter than the 30 frames run before each hit below; otherwise a case could find
    // the previous hit's shake still going and pass on it.
    moving->hitShakeSeconds = 0.4f;
    moving->OnInit();
    // A small enemy's pilot (plane 2) does not shake it; the main enemy's and the player's do.
    for (const auto& [plane, shakes] : {std::pair{2, false}, {1, true}, {0, true}}) {
        SCOPED_TRACE(plane);
        engine.RunFrames(30);  // any earlier shake is over
        hub->ActivateCollisionWithCharacter(plane);
        EXPECT_EQ(moving->shake->Shaking(), shakes);
    }
}

// OnInit hands both shots the player's pilot and asks for the wide one. Each state name is read
// only after a frame, which gives the animator its turn to act on the trigger.
TEST_F(CameraSystems, BothShotFromTheStartThePlayerShotOnTheResult) {
    auto* moving = System<CameraMovingSystem>();
    moving->bothCamera = both;
    moving->playerCamera = close;
    moving->cameraAnimator = animator;
    moving->OnInit();
    EXPECT_EQ(both->follow.get(), &PilotOf(player));
    EXPECT_EQ(close->follow.get(), &PilotOf(player));
    engine.Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Both");
    Velkor::Bootstrap::OnStateChangedEvent.Invoke(Velkor::EGamestate::Pause);
    engine.Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Both") << "only the result closes in";
    Velkor::Bootstrap::OnStateChangedEvent.Invoke(Velkor::EGamestate::Result);
    engine.Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Player");
}

// The distance is the factor times height over width: -20 x 1920 / 1080 = -35.5556, and -20 x 1080
// / 1920 = -11.25 on a wide screen. A width of 0 can't be divided by, so the factor is returned as
// it is.
TEST(SetCamera, DistanceGrowsWithTheScreensHeightToWidth) {
    struct Case {
        int width, height;
        float factor, z;
    };
    for (const Case& c :
         {Case{1080, 1920, -20, -35.5556f}, Case{540, 960, -20, -35.5556f},
          Case{1000, 1000, -20, -20}, Case{1920, 1080, -20, -11.25f}, Case{0, 960, -20, -20}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_NEAR(Velkor::SetCameraSystem::DistanceFor(c.width, c.height, c.factor), c.z, 1e-3f);
    }
}

// The two lists run in parallel, the first factor for the first camera. A shot that follows
// something gets its distance in followOffset.z, and a fixed one in its local z: -10 x 1.7778 =
// -17.7778. The other coordinates stay as they were.
TEST_F(CameraSystems, AspectSetsLocalZAndTheFollowDistanceOfAFollowingShot) {
    engine::Screen::SetSize(1080, 1920);
    close->follow = &PilotOf(player);
    close->followOffset = {0, 1.5f, -10};
    engine::Transform* fixed = &engine::GameObject::Create("Fixed")->transform();
    fixed->SetLocalPosition({2, 3, 4});
    auto* aspect = System<Velkor::SetCameraSystem>();
    aspect->_virtualCameras = {&close->transform(), fixed};
    aspect->_multiplyParametr = {-20, -10};
    aspect->OnInit();
    // This size has the same ratio as 1080 x 1920, so the distances expected below fit either one.
    engine::Screen::SetSize(540, 960);
    EXPECT_NEAR(close->followOffset.z, -35.5556f, 1e-3f);
    EXPECT_EQ(close->followOffset.y, 1.5f);
    ExpectNear(fixed->LocalPosition(), {2, 3, -17.7778f}, 1e-3f);
}

struct FlungPilot : CameraSystems {
    CameraMovingSystem* moving = System<CameraMovingSystem>();
    engine::ParticleSystem* explosion =
        engine::GameObject::Create("Explosion")->AddComponent<engine::ParticleSystem>();
    int wins = 0;
    int losses = 0;

    FlungPilot() {
        // An explosion that started by itself would make the IsPlaying checks meaningless, both
        // where it must play and where it must not.
        explosion->playOnAwake = false;
        moving->bothCamera = both;
        moving->playerCamera = close;
        moving->cameraAnimator = animator;
        moving->explosion = explosion;
        moving->winGame = [this] { ++wins; };
        moving->loseGame = [this] { ++losses; };
        moving->OnInit();
    }
    // The weld may sit on the pilot or on the machine's first ball, and a joint on either one
    // still holds the pilot, so both are searched.
    static bool Welded(Velkor::PlaneComponent* plane) {
        engine::GameObject* pilot = plane->characterComponent->gameObject();
        if (!pilot->GetComponents<engine::FixedJoint>().empty()) return true;
        return !plane->ballsComponents[0]
                    ->gameObject()
                    ->GetComponents<engine::FixedJoint>()
                    .empty();
    }
};

// The pilot moves 3.5, past the limit of 3. It is put back where it was before the fling, taken
// off its parent and welds, and made non-kinematic so that physics can move it. The explosion
// plays at that earlier place too, not where the pilot was flung.
TEST_F(FlungPilot, AnEnemyPilotFlungBeyondTheLimitIsTornOffAndThePlayerWins) {
    const glm::vec3 before = PilotOf(enemie).Position();
    moving->OnFixedUpdate();
    PilotOf(enemie).SetPosition(before + glm::vec3(3.5f, 0, 0));
    moving->OnFixedUpdate();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(PilotOf(enemie).Parent(), nullptr);
    EXPECT_FALSE(Welded(enemie)) << "the ball's weld would keep the pilot on";
    ExpectNear(PilotOf(enemie).Position(), before);
    EXPECT_FALSE(enemie->characterComponent->GetComponent<engine::Rigidbody>()->IsKinematic());
    EXPECT_TRUE(explosion->IsPlaying());
    ExpectNear(explosion->transform().Position(), before);
    EXPECT_EQ(both->follow.get(), &PilotOf(player)) << "the camera stays on the winner";
}

// The limit itself is allowed: a move of exactly 3 leaves the pilot welded and parented, so the
// comparison has to stay a strict one.
TEST_F(FlungPilot, ExactlyTheLimitIsNoFling) {
    for (Velkor::PlaneComponent* plane : {enemie, player}) {
        PilotOf(plane).SetPosition(PilotOf(plane).Position() + glm::vec3(0, 3.0f, 0));
        moving->OnFixedUpdate();
        EXPECT_TRUE(Welded(plane));
        EXPECT_NE(PilotOf(plane).Parent(), nullptr);
    }
    EXPECT_EQ(wins + losses, 0);
    EXPECT_FALSE(explosion->IsPlaying());
}

// No fixed step runs before the fling, so the place to measure from must already be known after
// OnInit. Only the wide shot lets go of the pilot; the close one keeps following it.
TEST_F(FlungPilot, APlayerPilotFlungLosesAndTheWideShotStopsFollowing) {
    const glm::vec3 before = PilotOf(player).Position();
    PilotOf(player).SetPosition(before + glm::vec3(0, -4, 0));
    moving->OnFixedUpdate();
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(both->follow.get(), nullptr);
    EXPECT_EQ(close->follow.get(), &PilotOf(player));
    ExpectNear(PilotOf(player).Position(), before);
    EXPECT_FALSE(Welded(player));
}

// Both pilots move 5 in the same step. The enemy's fling ends the match as a win, and the player's
// is not acted on at all: no loss is counted and the weld remains.
TEST_F(FlungPilot, BothFlungInOneStepTheEnemysCountsAlone) {
    PilotOf(player).Translate({5, 0, 0});
    PilotOf(enemie).Translate({5, 0, 0});
    moving->OnFixedUpdate();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    EXPECT_TRUE(Welded(player));
}

// OnInit has already run with both pilots present, so this covers pilots lost during a fight: one
// destroyed while its plane stays in the level, the other gone with its plane. The second step
// checks that nothing kept from the first one trips it.
TEST_F(FlungPilot, MissingPilotsAreSkipped) {
    engine::DestroyImmediate(enemie->characterComponent->gameObject());
    level->playerPlane = nullptr;
    moving->OnFixedUpdate();
    moving->OnFixedUpdate();
    EXPECT_EQ(wins + losses, 0);
}

// The middle is that of the extents, not the mean of the balls: x is (10 + 17) / 2 = 13.5, where
// the mean would be about 13.67, and y is (-2 + 5) / 2 = 1.5. The rig's z ends at 0, neither its
// old -9 nor the balls' middle of 1.
TEST_F(CameraSystems, PreviewRigStandsAtTheMiddleOfTheEnemysHull) {
    for (const glm::vec3 at : {glm::vec3(10, -2, 3), glm::vec3(17, 5, -1)}) {
        engine::GameObject* ball = engine::GameObject::Create("Ball", &enemie->transform());
        ball->transform().SetPosition(at);
        enemie->ballsComponents.emplace_back(ball->AddComponent<Velkor::BallComponent>());
    }
    engine::Transform* rig = &engine::GameObject::Create("PreviewRig")->transform();
    rig->SetPosition({0, 0, -9});
    auto* preview = System<Velkor::RTCameraFollowSystem>();
    preview->RTCamera = rig;
    preview->OnInit();  // no renderer here: nothing is drawn, the rig still moves
    // The fixture's ball stands at (14, 0, 0): x from 10 to 17, y from -2 to 5.
    ExpectNear(rig->Position(), {13.5f, 1.5f, 0});
}

// 180 frames of 0.1 s make 18 s, and 18 x 5 = 90 degrees. The starting tilt of 10 about x must
// survive the turn. The tolerance is wider because 180 small rotations add up their rounding.
TEST(CameraRotatorTest, FiveDegreesASecondTurnsAQuarterIn18Seconds) {
    engine::EngineConfig config;
    config.frameDelta = 0.1;
    engine::Engine engine(config);
    auto* spinner = engine::GameObject::Create("Decor")->AddComponent<Velkor::CameraRotator>();
    spinner->transform().SetEulerAngles({10, 0, 0});
    for (int i = 0; i < 180; ++i) engine.Frame();
    ExpectNear(spinner->transform().EulerAngles(), {10, 90, 0}, 1e-2f);
}

}  // namespace
