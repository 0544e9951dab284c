// Moves and turns asked of a welded group: made at the next step with one write into its Box2D
// body, whatever the number of members, without reading any member's transform back; seen at once
// by the members' positions, by their transforms after the step.

#include "PhysicsFixture.h"

#include <glm/gtc/quaternion.hpp>

namespace {

class GroupMoveTest : public PhysicsTest {
protected:
    // A row of `count` balls 0.6 apart from the origin, welded the way the game welds them.
    std::vector<engine::Rigidbody*> Row(int count, bool kinematic) {
        std::vector<engine::Rigidbody*> row;
        for (int i = 0; i < count; ++i) {
            row.push_back(Body(Ball("ball", {0.6f * static_cast<float>(i), 0, 0}), false,
                               kinematic && i == 0));
            if (i == 0) continue;
            row[i - 1]->gameObject()->AddComponent<engine::FixedJoint>(row[i]);
            row[i]->gameObject()->AddComponent<engine::FixedJoint>(row[i - 1]);
        }
        return row;
    }
};

TEST_F(GroupMoveTest, EachStepOneWriteMovesAndTurnsTheWholeGroupRigidly) {
    for (bool kinematic : {true, false}) {
        SCOPED_TRACE(kinematic ? "kinematic: it travels" : "dynamic: it is put there");
        const std::vector<engine::Rigidbody*> row = Row(8, kinematic);
        engine.Frame();
        ASSERT_EQ(World().GroupCount(), 1u);
        // Each step: 0.05 up, asked of the last ball in two halves, and 3 degrees about the first
        // ball's new place.
        constexpr int kSteps = 30;
        for (int i = 0; i < kSteps; ++i) {
            row.back()->MoveGroupBy({0, 0.025f, 0});
            row.back()->MoveGroupBy({0, 0.025f, 0});
            row.front()->TurnGroupAround(row.front()->Position(), 3.0f);
            engine.Frame();
            ASSERT_EQ(World().LastStepCounts().BodyWrites(), 1);
            ASSERT_EQ(World().LastStepCounts().bodiesSynced, 0);
        }
        const glm::vec3 first(0, 0.05f * kSteps, 0);
        const glm::quat turn = glm::angleAxis(glm::radians(3.0f * kSteps), glm::vec3(0, 0, 1));
        for (size_t i = 0; i < row.size(); ++i) {
            const glm::vec3 expected = first + turn * glm::vec3(0.6f * static_cast<float>(i), 0, 0);
            EXPECT_NEAR(glm::distance(row[i]->transform().Position(), expected), 0.0f, 1e-4f) << i;
        }
        // Nothing left over: the group stands where it was put.
        EXPECT_NEAR(glm::length(row.back()->Velocity()), 0.0f, 1e-5f);
        EXPECT_NEAR(row.front()->AngularVelocity().z, 0.0f, 1e-6f);
        for (engine::Rigidbody* rb : row) engine::DestroyImmediate(rb->gameObject());
    }
}

TEST_F(GroupMoveTest, AskedMovesShowInPositionsAtOnceAndInTransformsAfterTheStep) {
    const std::vector<engine::Rigidbody*> row = Row(3, true);
    engine.Frame();
    row[1]->MoveGroupBy({1, 0, 0});
    row[0]->TurnGroupAround({0, 0, 0}, 90.0f);
    // Turned after the move: the ball at 1.2 went to 2.2, then up to (0, 2.2).
    EXPECT_NEAR(glm::distance(row[2]->Position(), glm::vec3(0, 2.2f, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::degrees(glm::angle(row[2]->Rotation())), 90.0f, 1e-3f);
    EXPECT_EQ(row[2]->transform().Position(), glm::vec3(1.2f, 0, 0));
    engine.Frame();
    EXPECT_NEAR(glm::distance(row[2]->transform().Position(), glm::vec3(0, 2.2f, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(row[0]->transform().Position(), glm::vec3(0, 1, 0)), 0.0f, 1e-4f);
    // A body that is off has no group: its transform moves at once.
    row[2]->SetEnabled(false);
    row[2]->MoveGroupBy({0, -1, 0});
    EXPECT_NEAR(glm::distance(row[2]->transform().Position(), glm::vec3(0, 1.2f, 0)), 0.0f, 1e-4f);
}

// A ball breaking between the ask and the step: both pieces still make the move.
TEST_F(GroupMoveTest, AGroupPartedBeforeTheStepMovesEveryPiece) {
    const std::vector<engine::Rigidbody*> row = Row(4, false);
    engine.Frame();
    row[0]->MoveGroupBy({0, 2, 0});
    for (auto* joint : row[2]->gameObject()->GetComponents<engine::FixedJoint>()) {
        if (joint->ConnectedBody() == row[1]) engine::DestroyImmediate(joint);
    }
    for (auto* joint : row[1]->gameObject()->GetComponents<engine::FixedJoint>()) {
        if (joint->ConnectedBody() == row[2]) engine::DestroyImmediate(joint);
    }
    ASSERT_EQ(World().GroupCount(), 2u);
    engine.Frame();
    for (engine::Rigidbody* rb : row) EXPECT_NEAR(rb->transform().Position().y, 2.0f, 1e-4f);
}

}  // namespace
