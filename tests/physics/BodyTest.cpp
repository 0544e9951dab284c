#include "PhysicsFixture.h"

namespace {

using engine::ForceMode;

// Template copies copy every component by its copy constructor.
static_assert(std::is_copy_constructible_v<engine::Rigidbody>);
static_assert(std::is_copy_constructible_v<engine::SphereCollider>);
static_assert(std::is_copy_constructible_v<engine::BoxCollider>);
static_assert(std::is_copy_constructible_v<engine::CapsuleCollider>);
static_assert(std::is_copy_constructible_v<engine::FixedJoint>);

TEST_F(PhysicsTest, GravityOffHoldsTheBodyThenOnLetsItFall) {
    auto* ball = Ball("ball", {0, 10, 3});
    auto* rb = Body(ball, false);
    engine.RunFrames(25);
    EXPECT_FLOAT_EQ(ball->transform().Position().y, 10.0f);
    rb->SetUseGravity(true);
    engine.RunFrames(50);  // one second: about g/2 down, never above the start
    EXPECT_NEAR(ball->transform().Position().y, 10.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_FLOAT_EQ(ball->transform().Position().z, 3.0f) << "z stays where the object had it";
}

TEST_F(PhysicsTest, KinematicBodyIgnoresGravityAndForces) {
    auto* rb = Body(Ball("k", {0, 5, 0}), true, true);
    rb->AddForce({100, 0, 0}, ForceMode::Impulse);
    engine.RunFrames(30);
    EXPECT_EQ(rb->transform().Position(), glm::vec3(0, 5, 0));
}

// Each force mode over one step, on a body of mass 2: the velocity it leaves behind.
TEST_F(PhysicsTest, ForceModesChangeVelocityAsTheirUnitsSay) {
    struct Case {
        ForceMode mode;
        float expectedVelocity;
    };
    const Case cases[] = {
        {ForceMode::Force, 10.0f * 0.02f / 2.0f},  // F dt / m
        {ForceMode::Acceleration, 10.0f * 0.02f},  // a dt
        {ForceMode::Impulse, 10.0f / 2.0f},        // J / m
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        auto* rb = Body(Ball("b", {0, 0, 0}));
        rb->SetMass(2.0f);
        rb->SetAngularDrag(0.0f);
        rb->AddForce({10, 0, 0}, c.mode);
        engine.Frame();
        EXPECT_NEAR(rb->Velocity().x, c.expectedVelocity, 1e-4f) << static_cast<int>(c.mode);
        engine::DestroyImmediate(rb->gameObject());
    }
}

TEST_F(PhysicsTest, MovedTransformTeleportsTheBodyAndPhysicsKeepsZ) {
    auto* ball = Ball("ball", {0, 0, 2});
    Body(ball);
    engine.Frame();
    ball->transform().SetPosition({4, 1, 2});
    ball->transform().SetEulerAngles({0, 0, 90});
    engine.Frame();
    EXPECT_NEAR(ball->transform().Position().x, 4.0f, 1e-5f);
    EXPECT_NEAR(ball->transform().EulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(ball->transform().Position().z, 2.0f);
}

// A ball under a parent that has no body is written back in world space; moving the parent moves
// the ball (the body follows its transform).
TEST_F(PhysicsTest, ChildBodyFollowsAMovedParentWithoutBody) {
    auto* hull = engine::GameObject::Create("hull");
    auto* ball = engine::GameObject::Create("ball", &hull->transform());
    ball->transform().SetLocalPosition({1, 0, 0});
    ball->AddComponent<engine::SphereCollider>();
    Body(ball);
    engine.Frame();
    hull->transform().SetPosition({0, 3, 0});
    engine.Frame();
    EXPECT_NEAR(ball->transform().Position().y, 3.0f, 1e-5f);
    EXPECT_NEAR(ball->GetComponent<engine::Rigidbody>()->Position().y, 3.0f, 1e-5f);
}

// A kinematic part riding on a ball that physics moves (falling, then knocked sideways) keeps its
// place on the ball instead of staying where it was.
TEST_F(PhysicsTest, KinematicChildRidesOnAParentThatPhysicsMoves) {
    auto* ball = Ball("ball", {0, 10, 0});
    auto* parentBody = Body(ball, true);
    auto* part = Ball("part", {0, 0, 0}, 0.2f);
    part->transform().SetParent(&ball->transform(), false);
    part->transform().SetLocalPosition({0.6f, 0, 0});
    auto* partBody = Body(part, false, true);
    engine.RunFrames(25);
    parentBody->AddForce({5, 0, 0}, ForceMode::VelocityChange);
    engine.RunFrames(25);
    EXPECT_LT(ball->transform().Position().y, 7.0f);
    EXPECT_GT(ball->transform().Position().x, 2.0f);
    EXPECT_NEAR(glm::distance(part->transform().LocalPosition(), glm::vec3(0.6f, 0, 0)), 0.0f,
                1e-4f);
    // Its body is at most one step behind its transform.
    EXPECT_LT(glm::distance(partBody->Position(), part->transform().Position()), 0.25f);
}

TEST_F(PhysicsTest, FrozenAxesHoldTheirValues) {
    auto* rb = Body(Ball("b", {1, 2, 0}), true);
    rb->SetConstraints(engine::kFreezePositionY | engine::kFreezeRotationZ);
    rb->SetVelocity({3, 0, 0});
    rb->SetAngularVelocity({0, 0, 5});
    engine.RunFrames(10);
    EXPECT_NEAR(rb->Position().y, 2.0f, 1e-5f);
    EXPECT_GT(rb->Position().x, 1.5f);
    EXPECT_NEAR(rb->transform().EulerAngles().z, 0.0f, 1e-3f);
}

// A copy of a template gets its own Box2D body and collider; the template's stay untouched.
TEST_F(PhysicsTest, CopiedObjectBuildsItsOwnBody) {
    auto* original = Ball("ball", {0, 0, 0});
    Body(original);
    engine::GameObject* copy = engine::Instantiate(*original, {5, 0, 0}, glm::quat(1, 0, 0, 0));
    auto* a = original->GetComponent<engine::Rigidbody>();
    auto* b = copy->GetComponent<engine::Rigidbody>();
    ASSERT_NE(b->Body(), nullptr);
    EXPECT_NE(a->Body(), b->Body());
    EXPECT_EQ(World().BodyCount(), 2u);
    engine.Frame();
    EXPECT_NEAR(b->Position().x, 5.0f, 1e-5f);
    engine::DestroyImmediate(copy);
    EXPECT_EQ(World().BodyCount(), 1u);
    EXPECT_EQ(World().ColliderCount(), 1u);
}

}  // namespace

namespace {

// The collider rides on whichever body is nearest above it, whatever order they were added in.
TEST_F(PhysicsTest, ColliderMovesToTheNearestBodyAsBodiesComeAndGo) {
    auto* root = engine::GameObject::Create("root");
    auto* part = engine::GameObject::Create("part", &root->transform());
    auto* collider = part->AddComponent<engine::SphereCollider>();
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    auto* rootBody = Body(root);
    EXPECT_EQ(collider->AttachedRigidbody(), rootBody);
    auto* own = Body(part);
    EXPECT_EQ(collider->AttachedRigidbody(), own);
    engine::DestroyImmediate(own);
    engine.Frame();
    EXPECT_EQ(collider->AttachedRigidbody(), rootBody);
    part->transform().SetParent(nullptr);  // a ball leaving its machine
    engine.Frame();
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    EXPECT_EQ(World().OverlapSphere(part->transform().Position(), 0.1f).size(), 1u);
}

TEST_F(PhysicsTest, KinematicMovePositionPushesADynamicBall) {
    auto* pusher = Body(Ball("pusher", {0, 0, 0}), false, true);
    auto* ball = Body(Ball("ball", {1.1f, 0, 0}));
    for (int i = 1; i <= 10; ++i) {
        pusher->MovePosition({0.1f * static_cast<float>(i), 0, 0});
        engine.Frame();
    }
    EXPECT_NEAR(pusher->Position().x, 1.0f, 1e-4f);
    EXPECT_GT(ball->Position().x, 1.9f);
    EXPECT_EQ(pusher->Velocity(), glm::vec3(0.0f)) << "the move ends with its step";
}

}  // namespace
