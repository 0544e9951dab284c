// Welded balls as one body: how groups join and part, and how each member's settings act on the
// group it belongs to.
#include "PhysicsFixture.h"

namespace {

class CompoundTest : public PhysicsTest {
protected:
    // Two balls welded the way the game welds them: one joint on each, to the other.
    void Weld(engine::Rigidbody* a, engine::Rigidbody* b) {
        a->gameObject()->AddComponent<engine::FixedJoint>(b);
        b->gameObject()->AddComponent<engine::FixedJoint>(a);
    }
    // A row of `n` balls 0.6 apart from `start`, each welded to the next.
    std::vector<engine::Rigidbody*> Row(int n, glm::vec3 start, bool gravity = false) {
        std::vector<engine::Rigidbody*> row;
        for (int i = 0; i < n; ++i) {
            // Appended rather than "m" + to_string: gcc 12 at -O3 reports a false overlap there.
            row.push_back(Body(Ball(std::string("m").append(std::to_string(i)),
                                    start + glm::vec3(0.6f * static_cast<float>(i), 0, 0)),
                               gravity));
            if (i > 0) Weld(row[static_cast<size_t>(i) - 1], row.back());
        }
        return row;
    }
    // Mean position of the balls: their centre of mass when their masses are equal.
    static glm::vec3 Centre(const std::vector<engine::Rigidbody*>& balls) {
        glm::vec3 sum(0.0f);
        for (auto* b : balls) sum += b->Position();
        return sum / static_cast<float>(balls.size());
    }
};

TEST_F(CompoundTest, WeldBetweenTwoGroupsMergesThemIntoOneBody) {
    auto left = Row(3, {0, 0, 0});
    auto right = Row(3, {1.8f, 0, 0});
    const size_t groups = World().GroupCount();
    EXPECT_NE(left[0]->Body(), right[0]->Body());
    Weld(left.back(), right.front());
    EXPECT_EQ(World().GroupCount(), groups - 1);
    for (auto* b : right) EXPECT_EQ(b->Body(), left[0]->Body());
    // Pushing one end moves and turns the whole row: one rigid piece.
    left[0]->AddForce({0, 3, 0}, engine::ForceMode::VelocityChange);
    engine.RunFrames(10);
    std::vector<engine::Rigidbody*> all = left;
    all.insert(all.end(), right.begin(), right.end());
    EXPECT_NEAR(Centre(all).y, 0.1f, 1e-3f) << "the impulse of 3 moves 6 balls at 0.5 a second";
    EXPECT_LT(right.back()->Position().y, -0.05f) << "the far end swings the other way";
    EXPECT_NEAR(glm::distance(left[0]->Position(), right.back()->Position()), 3.0f, 1e-4f);
}

TEST_F(CompoundTest, DestroyingTheOneJointThatHoldsAClusterSplitsItIntoTwoBodiesThatPart) {
    auto left = Row(3, {0, 0, 0});
    auto right = Row(3, {1.8f, 0, 0});
    // The link between the clusters is a pair of joints: one of them alone still holds.
    auto* ja = left.back()->gameObject()->AddComponent<engine::FixedJoint>(right.front());
    auto* jb = right.front()->gameObject()->AddComponent<engine::FixedJoint>(left.back());
    engine::Destroy(ja);
    engine.Frame();
    EXPECT_EQ(left[0]->Body(), right[0]->Body()) << "the other joint of the pair still holds";
    const size_t groups = World().GroupCount();
    engine::Destroy(jb);
    engine.Frame();
    EXPECT_EQ(World().GroupCount(), groups + 1);
    EXPECT_NE(left[0]->Body(), right[0]->Body());
    for (auto* b : left) EXPECT_EQ(b->Body(), left[0]->Body()) << "each cluster stays whole";
    for (auto* b : right) EXPECT_EQ(b->Body(), right[0]->Body());
    left[1]->SetVelocity({-2, 0, 0});
    right[1]->SetVelocity({2, 0, 0});
    engine.RunFrames(25);
    EXPECT_GT(glm::distance(left.back()->Position(), right.front()->Position()), 2.0f);
    EXPECT_NEAR(glm::distance(right[0]->Position(), right[2]->Position()), 1.2f, 1e-4f);
}

// Guards against a ball destroyed in the middle of a row leaving both ends on one body.
TEST_F(CompoundTest, DestroyedMiddleBallLeavesTwoPiecesMovingOnAsTheyMoved) {
    auto row = Row(5, {0, 0, 0});
    row[0]->SetAngularVelocity({0, 0, 1});
    engine.Frame();
    engine::Destroy(row[2]->gameObject());
    engine.Frame();
    EXPECT_NE(row[0]->Body(), row[4]->Body());
    EXPECT_EQ(row[0]->Body(), row[1]->Body());
    // Angular drag takes a little of the spin over the two steps.
    EXPECT_NEAR(row[0]->AngularVelocity().z, 1.0f, 5e-3f) << "each piece keeps the spin it had";
    EXPECT_NEAR(row[4]->AngularVelocity().z, 1.0f, 5e-3f);
    EXPECT_LT(row[0]->Velocity().y, 0.0f) << "the left end swung down about the old centre";
    EXPECT_GT(row[4]->Velocity().y, 0.0f);
}

TEST_F(CompoundTest, GravityOnOneEndOnlyTipsTheGroupThatWay) {
    auto row = Row(2, {0, 5, 0});
    row[1]->SetUseGravity(true);
    engine.RunFrames(10);
    EXPECT_LT(row[1]->Position().y, row[0]->Position().y) << "the heavy end sinks";
    EXPECT_LT(row[0]->AngularVelocity().z, 0.0f) << "turned clockwise";
    EXPECT_LT(Centre(row).y, 5.0f) << "half the weight still pulls the pair down";
    EXPECT_NEAR(glm::distance(row[0]->Position(), row[1]->Position()), 0.6f, 1e-4f);
}

TEST_F(CompoundTest, ImpulseOnAMemberSpinsTheGroupAboutItsCentreOfMass) {
    auto row = Row(3, {0, 0, 0});
    row[2]->AddForce({0, 3, 0}, engine::ForceMode::Impulse);
    // The masses add up: three balls of mass 1 take a third of the impulse each as velocity.
    EXPECT_NEAR(row[1]->Velocity().y, 1.0f, 1e-4f) << "the middle ball is the centre of mass";
    const float spin = row[1]->AngularVelocity().z;
    EXPECT_GT(spin, 0.0f) << "pushed up at the right end: turns anticlockwise";
    // A member's velocity is the group's at its point.
    EXPECT_NEAR(row[2]->Velocity().y, 1.0f + 0.6f * spin, 1e-4f);
    EXPECT_NEAR(row[0]->Velocity().y, 1.0f - 0.6f * spin, 1e-4f);
    const glm::vec3 before = Centre(row);
    engine.RunFrames(10);
    EXPECT_NEAR(Centre(row).x, before.x, 1e-3f) << "the centre of mass goes straight up";
    EXPECT_NEAR(Centre(row).y, before.y + 0.2f, 1e-3f);
}

TEST_F(CompoundTest, ContactEventsNameTheMemberThatWasHit) {
    auto row = Row(3, {0, 0, 0});
    std::vector<std::string> hullLog;
    row[2]->gameObject()->AddComponent<EventLog>(&hullLog);
    row[0]->gameObject()->AddComponent<EventLog>(&log);
    auto* shot = Body(Ball("shot", {4, 0, 0}, 0.2f));
    std::vector<std::string> shotLog;
    auto* shotEvents = shot->gameObject()->AddComponent<EventLog>(&shotLog);
    shot->SetVelocity({-10, 0, 0});
    engine.RunFrames(20);
    EXPECT_GE(std::count(hullLog.begin(), hullLog.end(), "CollisionEnter shot"), 1);
    EXPECT_TRUE(log.empty()) << "the far member was not hit";
    ASSERT_FALSE(shotLog.empty());
    EXPECT_EQ(shotLog.front(), "CollisionEnter m2");
    EXPECT_EQ(shotEvents->lastEnter.rigidbody, row[2]);
    EXPECT_EQ(shotEvents->lastEnter.collider, row[2]->GetComponent<engine::SphereCollider>());
}

// Guards against a weld that waits for a body keeping a dangling pointer once that body is gone.
TEST_F(CompoundTest, WeldWaitingForABodyThatIsDestroyedLetsGoCleanly) {
    auto* a = Body(Ball("a", {0, 0, 0}));
    auto* bObj = Ball("b", {0.6f, 0, 0});
    auto* b = Body(bObj);
    bObj->SetActive(false);
    auto* joint = a->gameObject()->AddComponent<engine::FixedJoint>(b);
    EXPECT_FALSE(joint->IsWelded());
    engine::Destroy(bObj);
    engine.Frame();
    engine::Destroy(joint);
    engine.Frame();
    a->SetVelocity({1, 0, 0});
    engine.RunFrames(5);
    EXPECT_NEAR(a->Position().x, 0.1f, 1e-4f);
}

// A detail rides on a ball of its hull as a kinematic child, and its solid box reaches over the
// neighbouring balls. Once the hull flies on its own, the rider must not shove it: pushed out of
// the overlap by an unmovable body, the whole machine spun round in one step.
TEST_F(CompoundTest, AKinematicRiderOverlappingItsOwnHullLeavesItWhereItIs) {
    auto row = Row(5, {0, 0, 0});
    auto* rider = engine::GameObject::Create("rider");
    rider->transform().SetParent(&row[3]->transform(), false);
    rider->transform().SetLocalPosition({0.2f, 0.3f, 0.0f});  // off centre: it would turn the row
    Body(rider, false, true);
    rider->AddComponent<engine::BoxCollider>(glm::vec3(1.4f, 0.6f, 1.0f));
    engine.RunFrames(10);
    EXPECT_NEAR(Centre(row).x, 1.2f, 1e-3f);
    EXPECT_NEAR(Centre(row).y, 0.0f, 1e-3f);
    EXPECT_NEAR(row.back()->Position().y, row.front()->Position().y, 1e-3f) << "the row turned";
}

}  // namespace
