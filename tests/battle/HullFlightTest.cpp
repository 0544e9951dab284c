// A welded machine flies as one body: steered and tilted for a number of steps it keeps its shape
// and ends where the speeds and the tilt rate say, each step with one write into its body and no
// ball's transform read back into physics; a group cut off from it falls on its own.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "game/battle/MovingPlayerSystem.h"
#include "game/battle/PlaneTilt.h"
#include "game/battle/RotatingPlayerPlaneSystem.h"
#include "tests/battle/FlightFixture.h"

namespace {

using Velkor::BallComponent;

class HullFlightTest : public FlightTest {
protected:
    static constexpr float kSpacing = 0.55f;  // balls of 0.5 welded in a row, not touching

    HullFlightTest() {
        Velkor::PlaneComponent& plane = Plane(0);
        // The pilot: a kinematic scene object with a body, welded to the first ball.
        pilot = SceneObject("Pilot", {0, 0, 0}, {}, &plane.transform());
        pilot->wasCheckedVertical = pilot->wasCheckedHorisontal = true;
        plane.characterComponent = pilot->gameObject()->AddComponent<Velkor::CharacterComponent>();
        plane.spawningObjectComponents.emplace_back(pilot);
        for (int i = 1; i <= 6; ++i) {
            BallComponent* ball = Ball(plane, {kSpacing * static_cast<float>(i), 0, 0});
            Reached(*ball, true, true);
            balls.push_back(ball);
            if (i == 1) {
                Velkor::StructureOfBall::Weld(*ball->structureOfBall(), *pilot);
            } else {
                Velkor::StructureOfBall::Weld(*balls[balls.size() - 2]->structureOfBall(),
                                              *ball->structureOfBall());
            }
        }
        level->playerPlane = &plane;
        hub->normalVerticalSpeed.assign(1, 0.0f);
        hub->normalHorisontalSpeed.assign(1, 0.0f);
        moving = AddSystem<Velkor::MovingPlayerSystem>("MovingPlayerSystem");
        moving->tuning.maxVerticalSpeed = 2.0f;
        moving->tuning.maxHorisontalSpeed = 4.0f;
        tilt = AddSystem<Velkor::RotatingPlayerPlaneSystem>("RotatingPlayerPlaneSystem");
        engine.Frame();  // a frame's time for the updates
        moving->OnInit();
    }

    engine::PhysicsWorld& World() { return engine.Module<engine::PhysicsWorld>(); }

    /// One frame (one physics step) of the flight systems with the channels as they are: the
    /// player commands a climb, as the input system raises it each frame.
    void Fly() {
        hub->StartVerticalFly(0);
        moving->OnUpdate();
        tilt->OnUpdate();
        engine.Frame();
    }

    Velkor::SpawningObjectComponent* pilot = nullptr;
    std::vector<BallComponent*> balls;
    Velkor::MovingPlayerSystem* moving = nullptr;
    Velkor::RotatingPlayerPlaneSystem* tilt = nullptr;
};

TEST_F(HullFlightTest, SteeredAndTiltedTheHullKeepsItsShapeAndMovesAsOneBody) {
    ASSERT_EQ(World().GroupCount(), 1u);  // pilot and balls: one body
    hub->normalVerticalSpeed[0] = 0.5f;
    hub->normalHorisontalSpeed[0] = -1.0f;
    constexpr int kSteps = 50;
    for (int i = 0; i < kSteps; ++i) {
        Fly();
        const engine::PhysicsWorld::StepCounts& counts = World().LastStepCounts();
        ASSERT_EQ(counts.BodyWrites(), 1) << "step " << i;  // the hull's body, once
        ASSERT_EQ(counts.bodiesSynced, 0) << "step " << i;  // no ball's transform read back
    }
    // Each frame the hull moves by the channels times the speeds, then turns about its pilot by
    // 15 degrees per second per unit of sideways steering (anticlockwise when steering left).
    const glm::vec3 step(-1.0f * 4.0f * kDt, 0.5f * 2.0f * kDt, 0.0f);
    const glm::vec3 pilotAt = static_cast<float>(kSteps) * step;
    const glm::quat turn = glm::angleAxis(glm::radians(15.0f * kDt * kSteps), glm::vec3(0, 0, 1));
    EXPECT_NEAR(glm::distance(pilot->transform().Position(), pilotAt), 0.0f, 1e-4f);
    for (size_t i = 0; i < balls.size(); ++i) {
        SCOPED_TRACE(i);
        const glm::vec3 expected =
            pilotAt + turn * glm::vec3(kSpacing * static_cast<float>(i + 1), 0, 0);
        EXPECT_NEAR(glm::distance(balls[i]->transform().Position(), expected), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::angle(balls[i]->transform().Rotation() * glm::inverse(turn)), 0.0f, 1e-3f);
    }
    EXPECT_NEAR(Velkor::PlaneTilt::Measured(*level->playerPlane, false), -15.0f * kDt * kSteps,
                1e-2f);
    // Kinematic while it climbs, it is left standing after each step, not coasting.
    EXPECT_EQ(glm::length(balls.front()->Rb()->Velocity()), 0.0f);
}

TEST_F(HullFlightTest, AGroupCutOffFromTheHullFallsOnItsOwn) {
    hub->normalVerticalSpeed[0] = 1.0f;
    Fly();
    // The third ball breaks: the three beyond it are cut off from the propellers, and the
    // support check lets them fall and takes them off the machine.
    BallComponent* link = balls[2];
    ASSERT_TRUE(link->GetDamage(1000));
    Fly();  // the welds go at the end of the frame
    ASSERT_EQ(World().GroupCount(), 3u);
    std::vector<BallComponent*> cut(balls.begin() + 3, balls.end());
    for (BallComponent* ball : cut) {
        Reached(*ball, false, false);
        ball->canSwitchOffGravity = false;
        level->playerPlane->RemoveBall(ball);
    }
    const float heldY = balls[0]->transform().Position().y;
    const float cutY = cut[0]->transform().Position().y;
    constexpr int kSteps = 25;
    for (int i = 0; i < kSteps; ++i) {
        Fly();
        ASSERT_EQ(World().LastStepCounts().BodyWrites(), 1) << "step " << i;  // the hull only
    }
    // The hull climbs at full speed; the cut-off group falls under gravity, in one piece.
    EXPECT_NEAR(balls[0]->transform().Position().y - heldY, 2.0f * kDt * kSteps, 1e-4f);
    const float fallen = cutY - cut[0]->transform().Position().y;
    EXPECT_GT(fallen, 0.5f * 9.81f * std::pow(kDt * kSteps, 2.0f) * 0.9f);
    for (size_t i = 1; i < cut.size(); ++i) {
        EXPECT_NEAR(
            glm::distance(cut[i]->transform().Position(), cut[i - 1]->transform().Position()),
            kSpacing, 1e-4f);
    }
}

}  // namespace
