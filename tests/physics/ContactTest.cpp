/*
 * Drives the physics world frame by frame and checks which overlapping pairs send trigger or
 * collision callbacks, how often, and with what data. The tests place balls, attach EventLog
 * components that append strings such as "TriggerEnter other" to a shared log, run frames and then
 * compare that log. Events arrive while a frame runs, so a change to a transform, layer, trigger
 * flag or enabled state is followed by at least one frame before its effect is checked. Later
 * tests cover objects destroyed, disabled, asleep or replaced by a scene load.
 */
#include "PhysicsFixture.h"

namespace {

// The trigger rule: a trigger reports whatever it overlaps as long as one of the two has a rigid
// body, kinematic ones included; Box2D alone would miss every pair without a dynamic body.
struct TriggerCase {
    const char* name;
    // The kinematic flag is read only when the matching body flag is true; without a body it has
    // no effect.
    bool triggerHasBody, triggerKinematic;
    bool otherHasBody, otherKinematic;
    bool reported;
};

// Adds only the parameter interface, because TestWithParam would bring in a second testing::Test
// base beside the one from PhysicsTest.
class TriggerRule : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerRule, KinematicAndStaticPairsFollowTheTriggerRule) {
    const TriggerCase& c = GetParam();
    auto* trigger = Ball("trigger", {0, 0, 0});
    trigger->GetComponent<engine::Collider>()->SetIsTrigger(true);
    // Gravity is on for the trigger's body so that the height check at the end can tell a
    // kinematic body from a falling one.
    if (c.triggerHasBody) Body(trigger, true, c.triggerKinematic);
    trigger->AddComponent<EventLog>(&log);
    auto* other = Ball("other", {0.6f, 0, 0});
    if (c.otherHasBody) Body(other, false, c.otherKinematic);
    engine.Frame();
    // The exact count also fails on a repeated enter, not just on a lost one.
    EXPECT_EQ(Count("TriggerEnter other"), c.reported ? 1 : 0) << c.name;
    if (c.triggerHasBody && c.triggerKinematic) {
        EXPECT_EQ(trigger->transform().Position().y, 0.0f) << "kinematic ignores gravity";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerRule,
    ::testing::Values(TriggerCase{"kinematic vs dynamic", true, true, true, false, true},
                      TriggerCase{"kinematic vs kinematic", true, true, true, true, true},
                      TriggerCase{"kinematic vs static", true, true, false, false, true},
                      TriggerCase{"static vs kinematic", false, false, true, true, true},
                      TriggerCase{"static vs dynamic", false, false, true, false, true},
                      TriggerCase{"static vs static", false, false, false, false, false}),
    [](const auto& param) {
        std::string n = param.param.name;
        // Test names may hold only letters, digits and underscores, so "static vs static" becomes
        // "static_vs_static". The cast keeps a negative char out of isalnum, where it would be
        // undefined.
        for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

TEST_F(PhysicsTest, TriggerReportsEnterStayExitOverFrames) {
    auto* zone = Ball("zone", {0, 0, 0}, 1.0f);
    zone->GetComponent<engine::Collider>()->SetIsTrigger(true);
    zone->AddComponent<EventLog>(&log);
    // A kinematic visitor moved by its transform, as the game moves lifted parts.
    auto* visitor = Ball("visitor", {-5, 0, 0}, 0.25f);
    Body(visitor, false, true);
    engine.Frame();
    EXPECT_TRUE(log.empty());
    visitor->transform().SetPosition({-0.5f, 0, 0});
    // Three frames in reach give one enter and then two stays, since the frame that reports the
    // enter reports no stay.
    engine.RunFrames(3);
    visitor->transform().SetPosition({5, 0, 0});
    engine.Frame();
    // A second frame after leaving shows that the exit comes once and that no stay follows it.
    engine.Frame();
    const std::vector<std::string> expected = {"TriggerEnter visitor", "TriggerStay visitor",
                                               "TriggerStay visitor", "TriggerExit visitor"};
    EXPECT_EQ(log, expected);
}

TEST_F(PhysicsTest, TriggerEventsReachBothSidesAndTheBodyObject) {
    auto* hull = engine::GameObject::Create("hull");
    // The hull has a body but no collider of its own, so whatever it hears must come through the
    // part's collider.
    Body(hull);
    hull->AddComponent<EventLog>(&log);
    auto* part = Ball("part", {0, 0, 0});
    part->transform().SetParent(&hull->transform());
    auto* bullet = Ball("bullet", {0.2f, 0, 0}, 0.1f);
    bullet->GetComponent<engine::Collider>()->SetIsTrigger(true);
    // Both listeners write to one log; the name in each entry tells them apart, as the bullet logs
    // "part" and the hull logs "bullet".
    bullet->AddComponent<EventLog>(&log);
    engine.Frame();
    EXPECT_EQ(part->GetComponent<engine::Collider>()->AttachedRigidbody(),
              hull->GetComponent<engine::Rigidbody>());
    EXPECT_EQ(Count("TriggerEnter part"), 1);    // the bullet hears of the part
    EXPECT_EQ(Count("TriggerEnter bullet"), 1);  // the hull, through its part's collider
}

TEST_F(PhysicsTest, CollisionMatrixDecidesWhetherTwoLayersTouch) {
    for (bool ignored : {false, true}) {
        log.clear();
        World().IgnoreLayerCollision(8, 9, ignored);
        // The layers are asked for in reverse order to show that the setting is symmetric.
        EXPECT_EQ(engine::Physics::GetIgnoreLayerCollision(9, 8), ignored);
        auto* a = Ball("a", {0, 0, 0});
        a->SetLayer(8);
        Body(a)->SetVelocity({2, 0, 0});
        a->AddComponent<EventLog>(&log);
        auto* b = Ball("b", {1.5f, 0, 0});
        b->SetLayer(9);
        Body(b);
        // Twenty steps of 0.02 s at speed 2 cover 0.8, so an ignored pair ends about 0.7 apart,
        // well inside each other, and the count of 0 is not merely a miss.
        engine.RunFrames(20);
        EXPECT_EQ(Count("CollisionEnter b"), ignored ? 0 : 1) << "ignored=" << ignored;
        // Both objects must be gone before the next round, or its new balls would meet the old
        // ones at the same places.
        engine::DestroyImmediate(a);
        engine::DestroyImmediate(b);
    }
}

// Guards against a layer change going unseen when nothing moves: the step visits only what game
// code touched, for a body's own collider and for one standing without a body alike.
TEST_F(PhysicsTest, ALayerChangedAfterRegistrationRefiltersTheCollider) {
    World().IgnoreLayerCollision(8, 9);
    for (bool withBody : {true, false}) {
        log.clear();
        auto* a = Ball("a", {0, 0, 0});
        a->SetLayer(8);
        Body(a);
        a->AddComponent<EventLog>(&log);
        auto* b = Ball("b", {1.5f, 0, 0});
        if (withBody) Body(b);
        // These frames use up the changes made by creating the objects, leaving the layer as the
        // only thing the next frame has to notice.
        engine.RunFrames(2);
        b->SetLayer(9);
        engine.Frame();
        a->GetComponent<engine::Rigidbody>()->SetVelocity({4, 0, 0});
        // At speed 4 the ball covers about 1.6 in 0.4 s, enough to reach b's centre at 1.5, so a
        // stale filter would show up as a collision.
        engine.RunFrames(20);
        EXPECT_EQ(Count("CollisionEnter b"), 0) << "withBody=" << withBody;
        engine::DestroyImmediate(a);
        engine::DestroyImmediate(b);
    }
}

TEST_F(PhysicsTest, CollisionCarriesTheOtherSideAndAnImpactFromIt) {
    auto* a = Ball("a", {0, 0, 0});
    Body(a)->SetVelocity({4, 0, 0});
    auto* logA = a->AddComponent<EventLog>(&log);
    auto* b = Ball("b", {1.5f, 0, 0});
    auto* rbB = Body(b);
    engine.RunFrames(10);
    // Asserted rather than expected, because lastEnter describes this hit only if an enter was
    // delivered.
    ASSERT_EQ(Count("CollisionEnter b"), 1);
    const engine::Collision& c = logA->lastEnter;
    EXPECT_EQ(c.rigidbody, rbB);
    EXPECT_EQ(c.collider, b->GetComponent<engine::Collider>());
    ASSERT_GE(c.ContactCount(), 1u);
    EXPECT_NEAR(c.GetContact(0).normal.x, -1.0f, 1e-3f) << "points from b towards a";
    EXPECT_GT(c.GetContact(0).point.x, 0.0f);
}

TEST_F(PhysicsTest, ImpactRelativeVelocityIsTheOneBeforeTheHit) {
    auto* a = Ball("a", {0, 0, 0});
    Body(a)->SetVelocity({4, 0, 0});
    auto* logA = a->AddComponent<EventLog>(&log);
    Body(Ball("b", {1.5f, 0, 0}));
    engine.RunFrames(10);
    ASSERT_EQ(Count("CollisionEnter b"), 1);
    // The velocity is the other side's minus the listener's own: 0 - 4 = -4. A value taken after
    // the hit would already be changed by the collision response.
    EXPECT_NEAR(logA->lastEnter.relativeVelocity.x, -4.0f, 1e-3f);
}

// Guards against calling a handler on an object destroyed by an earlier handler of the same step.
class DestroyOtherOnEnter : public engine::Component {
public:
    // Declaring the copy constructor suppresses the implicit default one, which AddComponent
    // without arguments needs.
    DestroyOtherOnEnter() = default;
    DestroyOtherOnEnter(const DestroyOtherOnEnter&) = default;
    void OnTriggerEnter(engine::Collider& other) override {
        // Destroys at once rather than with the deferred Destroy, so the victim vanishes while
        // events are still being delivered.
        engine::DestroyImmediate(other.gameObject());
    }
};

TEST_F(PhysicsTest, NoEventReachesAnObjectDestroyedDuringDelivery) {
    auto* killer = Ball("killer", {0, 0, 0});
    killer->GetComponent<engine::Collider>()->SetIsTrigger(true);
    Body(killer, false, true);
    killer->AddComponent<DestroyOtherOnEnter>();
    auto* victim = Ball("victim", {0.3f, 0, 0});
    Body(victim);
    victim->AddComponent<EventLog>(&log);
    engine.RunFrames(3);
    // This also depends on order: the killer's handler has to run before the victim's side of the
    // same pair is told.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(World().ColliderCount(), 1u);
}

TEST_F(PhysicsTest, SwitchingTriggerToSolidTurnsTheContactIntoACollision) {
    auto* ground = Ball("ground", {0, -1, 0});
    ground->AddComponent<EventLog>(&log);
    auto* pilot = Ball("pilot", {0, -0.2f, 0});
    pilot->GetComponent<engine::Collider>()->SetIsTrigger(true);
    Body(pilot);
    engine.Frame();
    EXPECT_EQ(Count("TriggerEnter pilot"), 1);
    pilot->GetComponent<engine::Collider>()->SetIsTrigger(false);
    // One frame must deliver both halves of the change, the exit of the trigger pair and the enter
    // of the solid one, though neither ball was moved by the test.
    engine.Frame();
    EXPECT_EQ(Count("TriggerExit pilot"), 1);
    EXPECT_EQ(Count("CollisionEnter pilot"), 1);
}

}  // namespace

namespace {

// A bullet switches its collider off on a hit: no exit for it, and nothing more until it is on.
TEST_F(PhysicsTest, DisabledColliderLeavesQuietlyAndEntersAgainWhenEnabled) {
    auto* target = Ball("target", {0, 0, 0});
    Body(target, false, true);
    target->AddComponent<EventLog>(&log);
    auto* bullet = Ball("bullet", {0.3f, 0, 0}, 0.1f);
    auto* collider = bullet->GetComponent<engine::Collider>();
    collider->SetIsTrigger(true);
    engine.Frame();
    collider->SetEnabled(false);
    engine.RunFrames(3);
    collider->SetEnabled(true);
    engine.Frame();
    const std::vector<std::string> expected = {"TriggerEnter bullet", "TriggerEnter bullet"};
    // Comparing the whole log rules out a stay or an exit between the two enters, which separate
    // counts would miss.
    EXPECT_EQ(log, expected);
}

// Guards against a contact of the old scene reaching the new one after a load.
TEST_F(PhysicsTest, SceneLoadDropsEveryContact) {
    // The builder runs on each load and makes new objects, while the log belongs to the test and
    // outlives them; the enter count therefore adds up from 1 to 2.
    engine.Scenes().Register(0, [this](engine::Scene&) {
        auto* a = Ball("a", {0, 0, 0});
        a->AddComponent<EventLog>(&log);
        Body(Ball("b", {0.5f, 0, 0}), false, true);
        a->GetComponent<engine::Collider>()->SetIsTrigger(true);
    });
    engine.LoadSceneNow(0);
    engine.Frame();
    EXPECT_EQ(Count("TriggerEnter b"), 1);
    engine.LoadSceneNow(0);
    engine.Frame();
    EXPECT_EQ(Count("TriggerEnter b"), 2) << "a fresh pair, not a stay of the old one";
    EXPECT_EQ(Count("TriggerExit b"), 0);
    // Two colliders rather than four: those of the first load have left the world.
    EXPECT_EQ(World().ColliderCount(), 2u);
}

}  // namespace

namespace {

// Guards against a bullet moved by position passing through a ball that has fallen asleep.
TEST_F(PhysicsTest, BulletWithoutBodyHitsASleepingBall) {
    auto* ball = Body(Ball("ball", {0, 0, 0}));
    engine.RunFrames(40);
    // If the ball were still awake, the test would pass without touching the sleeping case.
    ASSERT_TRUE(ball->IsSleeping());
    auto* bullet = Ball("bullet", {5, 0, 0}, 0.1f);
    bullet->GetComponent<engine::Collider>()->SetIsTrigger(true);
    bullet->AddComponent<EventLog>(&log);
    // Registers the bullet while it is far away, so that the next frame sees only a changed
    // transform.
    engine.Frame();
    bullet->transform().SetPosition({0.3f, 0, 0});
    engine.Frame();
    EXPECT_EQ(Count("TriggerEnter ball"), 1);
}

}  // namespace

namespace {

// Resting pairs are kept as they were while their bodies sleep; they must still report stays.
TEST_F(PhysicsTest, SleepingBallOnTheGroundKeepsReportingStayAndThenExit) {
    auto* ground = engine::GameObject::Create("ground");
    ground->transform().SetPosition({0, -1, 0});
    // The box is 2 high and centred at -1, which puts its top at 0, just under the ball.
    ground->AddComponent<engine::BoxCollider>(glm::vec3(20, 2, 1));
    auto* ball = Body(Ball("ball", {0, 0.5f, 0}), true);
    ball->gameObject()->AddComponent<EventLog>(&log);
    engine.RunFrames(100);
    ASSERT_TRUE(ball->IsSleeping());
    log.clear();
    engine.RunFrames(10);
    // The log was cleared after the ball fell asleep, so ten frames must give exactly ten stays,
    // one per step.
    EXPECT_EQ(Count("CollisionStay ground"), 10);
    // Setting a velocity has to wake the ball; at 20 it rises about 0.4 per step and leaves the
    // ground at once.
    ball->SetVelocity({0, 20, 0});
    engine.RunFrames(10);
    EXPECT_EQ(Count("CollisionExit ground"), 1);
}

}  // namespace

namespace {

// Events reach only classes that handle their kind; a handler inherited from a base class counts.
class HitCounter : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider&) override { ++hits; }
    int hits = 0;
};
class Armour : public HitCounter {};  // keeps its base's handler
class CrashCounter : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision&) override { ++crashes; }
    int crashes = 0;
};

TEST_F(PhysicsTest, EventsReachHandlersTheirClassesInherit) {
    auto* ball = Ball("ball", {0, 0, 0});
    Body(ball);
    auto* armour = ball->AddComponent<Armour>();
    auto* crashes = ball->AddComponent<CrashCounter>();
    auto* bullet = Ball("bullet", {0.3f, 0, 0}, 0.1f);
    bullet->GetComponent<engine::Collider>()->SetIsTrigger(true);
    // The rock is solid and the bullet is a trigger, so each counter should see exactly one of
    // them: hits from the bullet, crashes from the rock.
    auto* rock = Ball("rock", {0, 0.9f, 0});
    engine.Frame();
    EXPECT_EQ(armour->hits, 1);
    EXPECT_EQ(crashes->crashes, 1);
    // A plain Component overrides no handler and so takes no trigger events; Armour inherits only
    // the trigger handler and so takes no collision events.
    EXPECT_FALSE(rock->AddComponent<engine::Component>()->TakesTriggerEvents());
    EXPECT_FALSE(armour->TakesCollisionEvents());
}

}  // namespace
