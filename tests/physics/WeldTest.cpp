#include "PhysicsFixture.h"

namespace {

class WeldTest : public PhysicsTest {
protected:
    // Two balls welded the way the game welds them: one joint on each, to the other.
    void Weld(engine::Rigidbody* a, engine::Rigidbody* b) {
        ja = a->gameObject()->AddComponent<engine::FixedJoint>(b);
        jb = b->gameObject()->AddComponent<engine::FixedJoint>(a);
    }
    engine::FixedJoint* ja = nullptr;
    engine::FixedJoint* jb = nullptr;
};

TEST_F(WeldTest, DestroyedJointsLetTheTwoHalvesPart) {
    auto* a = Body(Ball("a", {0, 0, 0}));
    auto* b = Body(Ball("b", {0.6f, 0, 0}));
    Weld(a, b);
    EXPECT_TRUE(ja->IsWelded());
    a->SetVelocity({-2, 0, 0});
    engine.RunFrames(25);
    EXPECT_NEAR(glm::distance(a->Position(), b->Position()), 0.6f, 1e-3f) << "welded: held";
    engine::Destroy(ja);
    engine::Destroy(jb);
    engine.Frame();
    a->SetVelocity({-2, 0, 0});
    b->SetVelocity({2, 0, 0});
    engine.RunFrames(25);
    EXPECT_GT(glm::distance(a->Position(), b->Position()), 2.0f);
}

TEST_F(WeldTest, BodyMovedByPositionCarriesItsWeldedNeighbours) {
    auto* a = Body(Ball("a", {0, 0, 0}));
    auto* b = Body(Ball("b", {0.6f, 0, 0}));
    auto* c = Body(Ball("c", {1.2f, 0, 0}));
    Weld(a, b);
    Weld(b, c);
    engine.Frame();
    // The game lifts a hull by moving its parts' transforms each frame.
    for (int i = 0; i < 50; ++i) {
        a->transform().Translate({0, 0.05f, 0});
        engine.Frame();
    }
    EXPECT_NEAR(a->Position().y, 2.5f, 1e-4f);
    EXPECT_NEAR(c->Position().y, 2.5f, 0.05f);
    EXPECT_NEAR(glm::distance(a->Position(), c->Position()), 1.2f, 1e-3f);
}

// A long welded chain under gravity, pinned at one end by a kinematic body, keeps its shape.
TEST_F(WeldTest, WeldedChainHeldByAKinematicEndDoesNotSag) {
    std::vector<engine::Rigidbody*> chain;
    for (int i = 0; i < 20; ++i) {
        chain.push_back(Body(Ball("link", {0.6f * static_cast<float>(i), 0, 0}), true, i == 0));
        if (i > 0) Weld(chain[i - 1], chain[i]);
    }
    engine.RunFrames(100);
    EXPECT_NEAR(chain.back()->Position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(chain.back()->Position().x, 0.6f * 19, 1e-3f);
}

TEST_F(WeldTest, WeldWaitsForABodyThatIsNotThereYetAndComesBackWithIt) {
    auto* a = Body(Ball("a", {0, 0, 0}));
    auto* bObj = Ball("b", {0.6f, 0, 0});
    auto* b = Body(bObj);
    Weld(a, b);
    bObj->SetActive(false);
    EXPECT_FALSE(ja->IsWelded());
    bObj->SetActive(true);
    engine.Frame();
    EXPECT_TRUE(ja->IsWelded());
    EXPECT_TRUE(jb->IsWelded());
}

TEST_F(WeldTest, WeldedBallsDoNotCollideWithEachOther) {
    auto* a = Body(Ball("a", {0, 0, 0}));
    a->gameObject()->AddComponent<EventLog>(&log);
    auto* b = Body(Ball("b", {0.6f, 0, 0}));
    Weld(a, b);
    engine.RunFrames(5);
    EXPECT_TRUE(log.empty());
}

}  // namespace

namespace {

// Guards against welding the poses of the last step instead of where the game just put the balls.
TEST_F(WeldTest, WeldTakesThePoseTheTransformsShowNow) {
    auto* a = Body(Ball("a", {0, 0, 0}));
    auto* b = Body(Ball("b", {5, 0, 0}));
    engine.Frame();
    b->transform().SetPosition({0.6f, 0, 0});
    Weld(a, b);
    engine.RunFrames(5);
    EXPECT_NEAR(glm::distance(a->Position(), b->Position()), 0.6f, 1e-4f);
}

}  // namespace

namespace {

// Guards against a welded hull at rest staying awake for ever (the solver's jitter, removed only
// after Box2D's own sleep test, kept restarting its sleep timers).
TEST_F(WeldTest, WeldedHullAtRestFallsAsleepAndWakesWhenPushed) {
    auto* ground = engine::GameObject::Create("ground");
    ground->transform().SetPosition({0, -1, 0});
    ground->AddComponent<engine::BoxCollider>(glm::vec3(100, 2, 1));
    std::vector<engine::Rigidbody*> hull;
    for (int i = 0; i < 40; ++i)
        hull.push_back(Body(Ball("b", {0.6f * static_cast<float>(i), 1, 0}), true));
    for (int i = 1; i <= 20; ++i)
        hull.push_back(Body(Ball("b", {0, 1 + 0.6f * static_cast<float>(i), 0}), true));
    for (size_t i = 0; i < hull.size(); ++i) {
        for (size_t j = i + 1; j < hull.size(); ++j) {
            if (glm::distance(hull[i]->Position(), hull[j]->Position()) < 1.15f)
                Weld(hull[i], hull[j]);
        }
    }
    engine.RunFrames(250);
    for (auto* b : hull) EXPECT_TRUE(b->IsSleeping());
    hull[10]->AddForce({0, 500, 0}, engine::ForceMode::Impulse);
    engine.Frame();
    EXPECT_FALSE(hull.back()->IsSleeping());
}

}  // namespace

namespace {

// The lifted hull: the game moves the balls it reaches from the propeller and the kinematic pilot
// by position each frame; a ball group welded only to the pilot comes along under gravity.
TEST_F(WeldTest, LiftedHullCarriesTheGroupHangingFromItsPilot) {
    auto* plane = engine::GameObject::Create("Plane");
    auto child = [&](const char* name, glm::vec3 p) {
        auto* go = Ball(name, p);
        go->transform().SetParent(&plane->transform());
        return go;
    };
    auto* reached = Body(child("reached", {0, 0, 0}), false);
    auto* pilot = Body(child("pilot", {0.6f, 0, 0}), false, true);
    auto* hanging = Body(child("hanging", {1.2f, 0, 0}), true);
    Weld(reached, pilot);
    Weld(pilot, hanging);
    engine.Frame();
    engine.Frame();  // a 60 Hz game moves 1.2 units per second; here one move per step
    for (int i = 0; i < 50; ++i) {
        reached->transform().Translate({0, 0.024f, 0});
        pilot->transform().Translate({0, 0.024f, 0});
        engine.Frame();
    }
    EXPECT_NEAR(pilot->Position().y, 1.2f, 1e-4f);
    EXPECT_NEAR(hanging->Position().y, 1.2f, 1e-3f) << "held by the pilot against gravity";
    EXPECT_NEAR(reached->Position().y, 1.2f, 1e-4f);
    // Tilting the whole machine about its pilot turns every part with it.
    plane->transform().Rotate({0, 0, 30});
    engine.Frame();
    EXPECT_NEAR(glm::distance(hanging->Position(), reached->Position()), 1.2f, 1e-3f);
}

}  // namespace

namespace {

TEST_F(WeldTest, CopyOfAWeldedMachineWeldsItsOwnBalls) {
    auto* machine = engine::GameObject::Create("machine");
    auto* aObj = Ball("a", {0, 0, 0});
    auto* bObj = Ball("b", {0.6f, 0, 0});
    aObj->transform().SetParent(&machine->transform());
    bObj->transform().SetParent(&machine->transform());
    Weld(Body(aObj), Body(bObj));
    engine::GameObject* copy = engine::Instantiate(*machine, {10, 0, 0}, glm::quat(1, 0, 0, 0));
    auto* copyA = copy->transform().GetChild(0)->gameObject();
    auto* copyB = copy->transform().GetChild(1)->gameObject();
    auto* joint = copyA->GetComponent<engine::FixedJoint>();
    EXPECT_EQ(joint->ConnectedBody(), copyB->GetComponent<engine::Rigidbody>());
    EXPECT_TRUE(joint->IsWelded()) << "made as soon as both bodies exist";
    copyA->GetComponent<engine::Rigidbody>()->SetVelocity({0, 3, 0});
    engine.RunFrames(10);
    EXPECT_GT(copyB->transform().Position().y, 0.1f) << "pulled along by its welded partner";
    EXPECT_NEAR(glm::distance(copyA->transform().Position(), copyB->transform().Position()), 0.6f,
                1e-4f);
    EXPECT_NEAR(aObj->transform().Position().y, 0.0f, 1e-6f) << "the original stays put";
}

}  // namespace

namespace {

// Guards against a ball freezing in the air when the partner it was welded to is destroyed.
TEST_F(WeldTest, DestroyedPartnerLeavesTheBallFreeNotPinnedToTheWorld) {
    auto* a = Body(Ball("a", {0, 0, 0}), true);
    auto* b = Body(Ball("b", {0.6f, 0, 0}), true);
    a->gameObject()->AddComponent<engine::FixedJoint>(b);
    engine::Destroy(b->gameObject());
    engine.RunFrames(25);
    EXPECT_LT(a->Position().y, -1.0f);
}

// A chain pinned to the world at one end stands out straight under gravity.
TEST_F(WeldTest, WeldWithoutPartnerPinsItsWholeGroupToTheWorld) {
    std::vector<engine::Rigidbody*> chain;
    for (int i = 0; i < 20; ++i) {
        chain.push_back(Body(Ball("link", {0.6f * static_cast<float>(i), 3, 0}), true));
        if (i > 0) chain[i]->gameObject()->AddComponent<engine::FixedJoint>(chain[i - 1]);
    }
    chain[0]->gameObject()->AddComponent<engine::FixedJoint>();
    engine.RunFrames(100);
    EXPECT_NEAR(chain.back()->Position().y, 3.0f, 1e-3f);
}

}  // namespace

namespace {

// The game switches a lifted hull ball by ball. Guards against a group whose body skipped its
// recount while another member led it: it must stay kinematic until the last ball lets go, then
// fall with the mass of all of them, and turn kinematic again on the first ball switched back.
TEST_F(WeldTest, HullSwitchedBallByBallStaysKinematicUntilItsLastBall) {
    std::vector<engine::Rigidbody*> hull;
    for (int i = 0; i < 4; ++i) {
        hull.push_back(Body(Ball("ball", {0.6f * static_cast<float>(i), 0, 0}), true, true));
        if (i > 0) Weld(hull[i - 1], hull[i]);
    }
    hull[2]->SetMass(3.0f);
    engine.Frame();
    const b2Body& body = *hull[0]->Body();
    for (int i = 0; i < 3; ++i) {
        hull[i]->SetIsKinematic(false);
        EXPECT_EQ(body.GetType(), b2_kinematicBody) << "ball " << i;
    }
    engine.RunFrames(10);
    EXPECT_NEAR(hull[0]->Position().y, 0.0f, 1e-6f) << "held by its last kinematic ball";
    hull[3]->SetIsKinematic(false);
    EXPECT_EQ(body.GetType(), b2_dynamicBody);
    EXPECT_NEAR(body.GetMass(), 6.0f, 1e-5f);
    engine.RunFrames(10);
    EXPECT_LT(hull[0]->Position().y, -0.1f) << "falls once every ball lets go";
    hull[1]->SetIsKinematic(true);
    EXPECT_EQ(body.GetType(), b2_kinematicBody);
    hull[0]->SetIsKinematic(true);
    hull[1]->SetIsKinematic(false);
    EXPECT_EQ(body.GetType(), b2_kinematicBody) << "ball 0 leads it now";
    hull[0]->SetIsKinematic(false);
    EXPECT_EQ(body.GetType(), b2_dynamicBody);
    EXPECT_NEAR(body.GetMass(), 6.0f, 1e-5f);
}

}  // namespace
