/*
 * Checks raycasts and overlap queries against a few shapes placed by hand, with expected values
 * worked out from their positions and sizes. The first four tests query without running a frame,
 * so they also require new colliders to be found at once. The last two run a frame after moving or
 * turning objects and then query the new poses.
 */
#include "PhysicsFixture.h"

namespace {

TEST_F(PhysicsTest, RaycastFromACameraHitsTheNearestColliderAndHonoursTheMask) {
    auto* back = engine::GameObject::Create("surface");
    back->transform().SetPosition({0, 0, 1});
    // The box is 0.1 deep and centred on z = 1, so its near face lies at 0.95, the z expected of
    // the second hit.
    back->AddComponent<engine::BoxCollider>(glm::vec3(20, 20, 0.1f));
    auto* ball = Ball("ball", {2, 1, 0});
    ball->SetLayer(8);
    const glm::vec3 camera(2, 1, -10);

    auto hit = World().Raycast(camera, {0, 0, 1}, 1000.0f, engine::kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, ball);
    // From z = -10 to the ball's near side at z = -0.5 is 9.5.
    EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);

    // Clearing bit 8 hides the ball, so the same ray goes on to the surface behind it.
    hit = World().Raycast(camera, {0, 0, 1}, 1000.0f, ~(1 << 8));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, back);
    EXPECT_NEAR(hit->point.z, 0.95f, 1e-3f);

    // A ray of length 5 ends at z = -5, well short of the ball.
    EXPECT_FALSE(World().Raycast(camera, {0, 0, 1}, 5.0f, engine::kAllLayers)) << "length honoured";
    EXPECT_FALSE(World().Raycast(camera, {0, 0, 1}, 1000.0f, 1 << 3)) << "no collider on layer 3";
}

TEST_F(PhysicsTest, RaycastInThePlaneReportsTheEdgePointAndNormal) {
    Ball("ball", {5, 0, 0});
    auto hit = engine::Physics::Raycast(glm::vec3(0, 0, 0), glm::vec3(1, 0, 0), 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
}

TEST_F(PhysicsTest, BoxOverlapFindsABallWhoseEdgeOnlyIsInside) {
    auto* ball = Ball("ball", {1.3f, 0, 0});  // edge at 0.8, centre outside the box
    Body(ball);
    auto* capsule = engine::GameObject::Create("capsule");
    capsule->transform().SetPosition({-1, 0, 0});
    capsule->AddComponent<engine::CapsuleCollider>(0.25f, 2.0f, 1);
    capsule->AddComponent<engine::BoxCollider>(glm::vec3(0.1f));  // second collider, same object
    Ball("far", {4, 0, 0});
    // The second argument is half extents: the box spans -1 to 1, which is why the ball's edge at
    // 0.8 counts as inside.
    const auto found = World().OverlapBox({0, 0, 0}, {1, 1, 1});
    ASSERT_EQ(found.size(), 3u)
        << "each collider once (the capsule has three pieces), not the far ball";
    EXPECT_NE(std::find(found.begin(), found.end(), ball->GetComponent<engine::Collider>()),
              found.end());
    EXPECT_TRUE(World().OverlapBox({0, 0, 0}, {1, 1, 1}, glm::quat(1, 0, 0, 0), 1 << 5).empty());
}

TEST_F(PhysicsTest, SphereOverlapCountsTouchingBallsOnTheMaskOnly) {
    Ball("near", {1.4f, 0, 0})->SetLayer(8);  // overlaps a radius-1 sphere by 0.1
    Ball("other layer", {0, 1.4f, 0})->SetLayer(9);
    // Its nearest edge is at x = -1.1, so it misses the sphere by 0.1.
    Ball("out", {-1.6f, 0, 0})->SetLayer(8);
    const auto found = engine::Physics::OverlapSphere({0, 0, 0}, 1.0f, 1 << 8);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject()->Name(), "near");
}

TEST_F(PhysicsTest, ScaledAndRotatedCollidersFollowTheirObject) {
    auto* big = Ball("big", {0, 0, 0});
    big->transform().SetLocalScale({3, 3, 3});
    auto* box = engine::GameObject::Create("box");
    box->transform().SetPosition({10, 0, 0});
    box->transform().SetEulerAngles({0, 0, 45});
    box->AddComponent<engine::BoxCollider>(glm::vec3(2, 2, 1));
    engine.Frame();
    // The probe at 1.4 lies inside the scaled radius of 1.5 but far outside the unscaled 0.5.
    EXPECT_EQ(World().OverlapSphere({1.4f, 0, 0}, 0.01f).size(), 1u) << "radius 1.5 after scaling";
    // The corner of the turned box reaches to x = 10 + sqrt(2).
    EXPECT_EQ(World().OverlapSphere({11.35f, 0, 0}, 0.01f).size(), 1u);
    // This point would be inside an unturned box, which reaches 1 each way. Turned by 45 degrees,
    // the box has a face 1 away along this diagonal, and the point is about 1.27 away.
    EXPECT_EQ(World().OverlapSphere({10.9f, 0.9f, 0}, 0.01f).size(), 0u);
}

}  // namespace

namespace {

// A bullet moved by position is a trigger without a rigid body: queries must find it where it is
// after each move, however fast it flies, and forget where it was.
TEST_F(PhysicsTest, QueriesFollowAFlyingTriggerWithoutABody) {
    auto* bullet = Ball("bullet", {0, 0, 0}, 0.1f);
    auto* collider = bullet->GetComponent<engine::Collider>();
    collider->SetIsTrigger(true);
    engine.Frame();
    for (int i = 1; i <= 12; ++i) {
        // The height cycles through 0.1, 0.2 and 0 so that the path is not a straight line.
        const glm::vec3 at(0.5f * static_cast<float>(i), 0.1f * static_cast<float>(i % 3), 0.0f);
        bullet->transform().SetPosition(at);
        engine.Frame();
        EXPECT_EQ(World().OverlapSphere(at, 0.05f).size(), 1u) << "step " << i;
        // The new shape is 0.5 away, beyond the summed radii of 0.15. A shape left at the old
        // place would be caught whenever the height changed by only 0.1.
        EXPECT_TRUE(World().OverlapSphere(at - glm::vec3(0.5f, 0, 0), 0.05f).empty())
            << "step " << i;
    }
    const glm::vec3 at = bullet->transform().Position();
    auto hit = World().Raycast(at - glm::vec3(0, 0, 5), {0, 0, 1}, 10.0f, engine::kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, collider);
    EXPECT_FALSE(
        World().Raycast(at - glm::vec3(0, 0, 5), {0, 0, 1}, 10.0f, engine::kAllLayers, false))
        << "triggers left out on request";

    bullet->transform().SetPosition({-40, 3, 0});  // back to its pool, far away
    engine.Frame();
    EXPECT_TRUE(World().OverlapSphere(at, 0.05f).empty());
    EXPECT_EQ(World().OverlapSphere({-40, 3, 0}, 0.05f).size(), 1u);

    // Made solid, it stands in the world for falling balls as any collider does.
    collider->SetIsTrigger(false);
    auto* ball = Body(Ball("ball", {-40, 4, 0}, 0.5f), true);
    engine.RunFrames(60);
    // Resting centre to centre, the ball sits at 3 + 0.1 + 0.5 = 3.6; the bound leaves room below
    // that, while a ball that fell through would end lower.
    EXPECT_GT(ball->Position().y, 3.3f) << "rests on the former trigger";
    EXPECT_EQ(World().OverlapSphere({-40, 3, 0}, 0.05f).size(), 1u);
}

}  // namespace
