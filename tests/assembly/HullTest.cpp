// The ball pool, welding, damage, destruction and the support check.

#include <algorithm>
#include <cmath>

#include "engine/physics/FixedJoint.h"
#include "game/assembly/BallsPoolSystem.h"
#include "game/assembly/CheckBallsSystem.h"
#include "game/assembly/TopPropellerItemComponent.h"
#include "tests/assembly/AssemblyFixture.h"

using Velkor::BallComponent;
using Velkor::BallsPoolSystem;
using Velkor::PlaneComponent;
using Velkor::StructureOfBall;

namespace {

// Counts the joints that sit on the object itself. A weld between two balls puts one joint on each
// of them, so a ball with one neighbour counts 1 and not 2.
int JointCount(const engine::GameObject& go) {
    return static_cast<int>(go.GetComponents<engine::FixedJoint>().size());
}

// Compares addresses, so a destroyed ball whose object still exists can be looked up too.
bool Listed(const PlaneComponent& plane, const BallComponent* ball) {
    return std::any_of(plane.ballsComponents.begin(), plane.ballsComponents.end(),
                       [ball](const auto& ref) { return ref.get() == ball; });
}

// A kinematic stand-in for a propeller under `plane`, welded to `ball`.
engine::GameObject* Propeller(const char* name, PlaneComponent& plane, BallComponent& ball) {
    // The propeller hangs under the plane and not under the ball, so the weld is its only link to
    // that ball.
    auto* propeller = engine::GameObject::Create(name, &plane.transform());
    propeller->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    StructureOfBall::CreateWeldJoint(*propeller, ball.Rb());
    return propeller;
}

}  // namespace

TEST_F(AssemblyTest, PoolHandsOutEachBallOnceThenNothing) {
    PlaneComponent& plane = Plane();
    level->playerPlane = &plane;
    auto* pool = AddSystem<BallsPoolSystem>("Pool");
    // OnInit fills the pool from this prefab, so the prefab has to be set first.
    pool->SetPrefab(BallTemplate());
    int spawnEvents = 0;
    // Added before OnInit because the first spawn event comes from OnInit itself.
    hub->OnSpawnBall.Add([&] { ++spawnEvents; });
    pool->OnInit();
    ASSERT_EQ(pool->BallsPoolList().size(), 60u);
    EXPECT_EQ(level->availableBallsCount, 60);
    EXPECT_EQ(spawnEvents, 1);
    EXPECT_FALSE(pool->BallsPoolList()[0]->ActiveSelf());
    EXPECT_EQ(pool->BallsPoolList()[0]->transform().Parent(), pool->BallParent());

    // A ball leaves the pool switched on, moved under the player's plane and kinematic, so it
    // stays where it is put while the player draws.
    for (int i = 0; i < 60; ++i) {
        engine::GameObject* ball = pool->GetBall();
        ASSERT_NE(ball, nullptr) << i;
        EXPECT_TRUE(ball->ActiveSelf());
        EXPECT_EQ(ball->transform().Parent(), &plane.transform());
        EXPECT_TRUE(ball->GetComponent<engine::Rigidbody>()->IsKinematic());
    }
    EXPECT_EQ(pool->GetBall(), nullptr);  // the 61st
    EXPECT_EQ(pool->GetBall(), nullptr);
    // The two refused requests leave the count at 60 and raise no event: one event from OnInit and
    // one for each of the 60 balls make 61.
    EXPECT_EQ(level->usedBallsCount, 60);
    EXPECT_EQ(plane.ballsComponents.size(), 60u);
    EXPECT_EQ(spawnEvents, 61);

    // Only the pool's own parent is switched off. The balls handed out now hang under the plane
    // and are no longer its children.
    pool->CloseBallParent();
    EXPECT_FALSE(pool->BallParent()->gameObject()->ActiveSelf());
}

TEST_F(AssemblyTest, BallsWithinReachAreWeldedPairwiseOnce) {
    // Ball size 0.5 and extra reach 0.15: the limit is 0.575.
    const float limit = 0.5f * (1.0f + 0.15f);
    struct Case {
        float distance;
        // The limit itself still welds, while a distance 0.1 percent above it, about 0.5756, does
        // not.
        bool welded;
    } cases[] = {{0.3f, true}, {limit, true}, {limit * 1.001f, false}, {2.0f, false}};
    auto* pool = AddSystem<BallsPoolSystem>("Pool");
    for (const Case& c : cases) {
        // Each case takes a new plane, yet the balls of earlier cases stay in the scene around the
        // same origin. The joint counts below hold only if the search keeps to the balls of the
        // plane it is given.
        PlaneComponent& plane = Plane();
        BallComponent* a = Ball(plane, {0, 0, 0});
        BallComponent* b = Ball(plane, {c.distance, 0, 0});
        pool->SetBallsConections(plane);
        pool->SetBallsConections(plane);  // a second call adds no second weld
        EXPECT_EQ(a->structureOfBall()->IsWeldedTo(*b->structureOfBall()), c.welded) << c.distance;
        EXPECT_EQ(b->structureOfBall()->IsWeldedTo(*a->structureOfBall()), c.welded);
        // One weld is a pair of joints, one on each ball, so each side counts exactly 1 even after
        // the second call.
        EXPECT_EQ(JointCount(*a->gameObject()), c.welded ? 1 : 0);
        EXPECT_EQ(JointCount(*b->gameObject()), c.welded ? 1 : 0);
        if (c.welded) {
            // Each map holds the joint that sits on the partner and holds this ball.
            engine::FixedJoint* onB =
                a->structureOfBall()->contactingBallsDictionary.at(b->structureOfBall()).get();
            ASSERT_NE(onB, nullptr);
            EXPECT_EQ(onB->gameObject(), b->gameObject());
            EXPECT_EQ(onB->ConnectedBody(), a->Rb());
            EXPECT_FALSE(onB->EnablePreprocessing());
            // An unbreakable joint means that load alone cannot split the hull; a weld goes when
            // code removes it.
            EXPECT_TRUE(std::isinf(onB->BreakForce()));
        }
    }
}

TEST_F(AssemblyTest, CrossingStrokesWeldAndTheHullHoldsItsShapeUnderGravity) {
    PlaneComponent& plane = Plane();
    auto* pool = AddSystem<BallsPoolSystem>("Pool");
    // An L of balls 0.4 apart: welded along both arms.
    std::vector<BallComponent*> balls;
    // Index 0 is the corner, 1 to 4 run along x and 5 to 8 along y. Neighbours lie 0.4 apart,
    // within the 0.575 limit, and so do balls 1 and 5 across the corner at about 0.566, which
    // braces the L. The next but one, at 0.8, is out of reach.
    for (int i = 0; i < 5; ++i) balls.push_back(Ball(plane, {0.4f * float(i), 0, 0}));
    for (int i = 1; i < 5; ++i) balls.push_back(Ball(plane, {0, 0.4f * float(i), 0}));
    pool->SetBallsConections(plane);
    // Balls 4 and 8 are the two tips, at (1.6, 0, 0) and (0, 1.6, 0), so any bending at the welds
    // shows most in the distance between them.
    const glm::vec3 arm = balls[4]->transform().Position() - balls[8]->transform().Position();
    for (BallComponent* ball : balls) ball->SwitchOnGravity();
    engine.RunFrames(60);
    const glm::vec3 after = balls[4]->transform().Position() - balls[8]->transform().Position();
    EXPECT_LT(balls[0]->transform().Position().y, -1.0f);  // it fell
    // Only the length is compared, so the hull may turn as it falls as long as it does not bend.
    EXPECT_NEAR(glm::length(after), glm::length(arm), 0.02f);
}

TEST_F(AssemblyTest, DamageColoursThenDestroys) {
    // The hub's value gives a ball its starting health, so it is set before the ball is made.
    hub->playerBallHP = 2;
    PlaneComponent& plane = Plane();
    BallComponent* ball = Ball(plane, {0, 0, 0});
    const engine::Color start{0.2f, 0.4f, 0.6f, 1.0f};
    ball->SetColor(start);
    ball->attackedColor = {1.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_FALSE(ball->GetDamage(1));
    // One of two points is lost, so the colour stands halfway between start and attacked: red goes
    // from 0.2 to 0.6, green from 0.4 to 0.2, blue from 0.6 to 0.3, and alpha stays 1.
    const engine::Color halfway = start + (ball->attackedColor - start) * 0.5f;
    const engine::Color now = ball->GetComponent<engine::MeshRenderer>()->material()->color();
    for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(now[c], halfway[c]);

    hub->playerBallHP = 1;
    BallComponent* weak = Ball(plane, {3, 0, 0});
    // Five points of damage against one of health destroy the ball, and health stops at 0 instead
    // of going to -4.
    EXPECT_TRUE(weak->GetDamage(5));
    EXPECT_EQ(weak->CurrentHP(), 0);
}

TEST_F(AssemblyTest, DestroyedBallLeavesTheHullDropsItsDetailsAndSwitchesOffLater) {
    hub->playerBallHP = 1;
    PlaneComponent& plane = Plane();
    // The outer balls are 0.8 apart, too far for a weld of their own, so the middle ball is the
    // only neighbour of each. Once it goes, both must be left without a joint.
    BallComponent* left = Ball(plane, {0, 0, 0});
    BallComponent* middle = Ball(plane, {0.4f, 0, 0});
    BallComponent* right = Ball(plane, {0.8f, 0, 0});
    AddSystem<BallsPoolSystem>("Pool")->SetBallsConections(plane);
    // A detail is a child of the ball that carries it. When that ball is destroyed, the detail
    // must be let go and start to move by itself, or it would be switched off along with the ball.
    engine::GameObject* detail = engine::GameObject::Create("Gun", &middle->transform());
    detail->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    std::vector<int> checks;
    // The event carries the index of the machine that lost a ball, here machine 0.
    hub->OnCheckBalls.Add([&](int index, glm::vec3) { checks.push_back(index); });
    int explosions = 0;
    middle->OnExplosion.Add([&](glm::vec3) { ++explosions; });

    EXPECT_TRUE(middle->GetDamage(1));
    EXPECT_FALSE(Listed(plane, middle));
    EXPECT_EQ(detail->transform().Parent(), nullptr);
    EXPECT_FALSE(detail->GetComponent<engine::Rigidbody>()->IsKinematic());
    EXPECT_TRUE(middle->structureOfBall()->contactingBallsList.empty());
    EXPECT_FALSE(left->structureOfBall()->IsWeldedTo(*middle->structureOfBall()));
    EXPECT_FALSE(right->structureOfBall()->IsWeldedTo(*middle->structureOfBall()));
    EXPECT_TRUE(middle->structureOfBall()->goingToRemove);
    // Only the drawing stops at once. The object stays active for a while, which the end of this
    // test relies on.
    EXPECT_FALSE(middle->GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_EQ(checks, std::vector<int>{0});
    // The weld maps are already cleared inside GetDamage, but the joint components are counted
    // only after a frame has passed.
    engine.Frame();
    EXPECT_EQ(JointCount(*left->gameObject()), 0);
    EXPECT_EQ(JointCount(*right->gameObject()), 0);

    // Its collider is still there: a second hit before it goes runs the sequence again.
    EXPECT_TRUE(middle->GetDamage(1));
    EXPECT_EQ(explosions, 2);
    // A frame is 0.02 s, so the ball is still active 0.2 s after the second hit. The next 20
    // frames bring it to 0.6 s.
    engine.RunFrames(10);
    EXPECT_TRUE(middle->gameObject()->ActiveSelf());
    engine.RunFrames(20);  // past 0.45 s
    EXPECT_FALSE(middle->gameObject()->ActiveSelf());
}

TEST_F(AssemblyTest, RammingHurtsOnlyBallsOfAnotherMachine) {
    hub->restartAttackTime = 0.1f;
    hub->playerBallHP = 10;
    hub->botBallHP = 10;
    struct Case {
        int otherMachine;
        // A ball of another machine loses one of its 10 points; a ball of the same machine loses
        // none.
        int otherHP;
    } cases[] = {{1, 9}, {0, 10}};
    // The second pair is set 5 units higher, clear of the balls left over from the first.
    float y = 0.0f;
    for (const Case& c : cases) {
        PlaneComponent& mine = Plane(0);
        PlaneComponent& theirs = Plane(c.otherMachine);
        BallComponent* rammer = Ball(mine, {0, y, 0});
        BallComponent* target = Ball(theirs, {1.5f, y, 0});
        target->Rb()->SetIsKinematic(true);
        // Ten frames are 0.2 s, twice the restart time of 0.1 s set above.
        engine.RunFrames(10);  // the cool-down of a fresh ball runs out
        ASSERT_TRUE(rammer->CanBallAttack());
        rammer->Rb()->SetVelocity({5, 0, 0});
        // At 5 units a second, 15 frames cover 1.5 units, the whole distance between the centres,
        // so the surfaces meet before the run ends.
        engine.RunFrames(15);
        EXPECT_EQ(target->CurrentHP(), c.otherHP) << c.otherMachine;
        // Landing a hit starts the cool-down again, while touching a ball of its own machine
        // leaves the rammer ready.
        EXPECT_EQ(rammer->CanBallAttack(), c.otherMachine == 0);
        y += 5.0f;
    }
}

// Top propeller - a - b - c, with the back propeller on `backOn`; b is destroyed.
TEST_F(AssemblyTest, BallsCutOffFromTheTopPropellerFallAndThoseCutOffFromBothLeave) {
    hub->playerBallHP = 1;
    // With 0, both propellers sit on the first ball and the last one loses both when the middle
    // goes. With 2, the last ball keeps the back propeller.
    for (const int backOn : {0, 2}) {
        PlaneComponent& plane = Plane();
        std::vector<BallComponent*> chain;
        for (int i = 0; i < 3; ++i) chain.push_back(Ball(plane, {0.4f * float(i), 0, 0}));
        AddSystem<BallsPoolSystem>("Pool")->SetBallsConections(plane);
        engine::GameObject* top = Propeller("Top", plane, *chain[0]);
        engine::GameObject* back = Propeller("Back", plane, *chain[static_cast<size_t>(backOn)]);
        // Switching gravity off makes the balls kinematic, so a ball that is no longer kinematic
        // later on is one the check has let go.
        for (BallComponent* ball : chain) ball->SwitchOffGravity();

        // With the chain whole, each ball is reached from the top propeller and the check must
        // change nothing.
        Velkor::CheckBallsSystem::CheckBalls(plane, top, back);
        EXPECT_EQ(plane.ballsComponents.size(), 3u);
        EXPECT_TRUE(chain[2]->Rb()->IsKinematic());

        chain[1]->GetDamage(1);
        Velkor::CheckBallsSystem::CheckBalls(plane, top, back);
        EXPECT_TRUE(chain[0]->Rb()->IsKinematic());
        EXPECT_FALSE(chain[2]->Rb()->IsKinematic()) << backOn;
        EXPECT_FALSE(chain[2]->canSwitchOffGravity);
        // Losing the top propeller is enough to make the ball fall, but it leaves the machine's
        // list only if the back propeller does not hold it either.
        EXPECT_EQ(Listed(plane, chain[2]), backOn == 2) << backOn;
    }
}

// Through the system: the check waits 0.3 s after the last destruction, walking from the
// machine's own top propeller.
TEST_F(AssemblyTest, SupportCheckRunsAShortWhileAfterTheLastDestruction) {
    hub->playerBallHP = 1;
    PlaneComponent& plane = Plane();
    level->playerPlane = &plane;
    std::vector<BallComponent*> chain;
    for (int i = 0; i < 3; ++i) chain.push_back(Ball(plane, {0.4f * float(i), 0, 0}));
    AddSystem<BallsPoolSystem>("Pool")->SetBallsConections(plane);
    // This check is given no propeller directly, so the top one has to be registered with the
    // plane to be found.
    plane.Add(
        Propeller("Top", plane, *chain[0])->AddComponent<Velkor::TopPropellerItemComponent>());
    for (BallComponent* ball : chain) ball->SwitchOffGravity();
    auto* check = AddSystem<Velkor::CheckBallsSystem>("CheckBalls");
    // Passes the engine's frame update on to the system, since nothing else in this test calls
    // OnUpdate and the waiting time would never run down.
    struct Driver : engine::Component {
        void Update() override { system->OnUpdate(); }
        Velkor::CheckBallsSystem* system = nullptr;
    };
    check->gameObject()->AddComponent<Driver>()->system = check;
    check->OnInit();
    EXPECT_TRUE(chain[2]->Rb()->IsKinematic());  // all held at start

    chain[1]->GetDamage(1);
    engine.RunFrames(10);  // 0.2 s
    EXPECT_TRUE(chain[2]->Rb()->IsKinematic());
    // This makes 20 frames, or 0.4 s, since the destruction, which is past the wait of 0.3 s.
    engine.RunFrames(10);
    EXPECT_FALSE(chain[2]->Rb()->IsKinematic());
    EXPECT_FALSE(Listed(plane, chain[2]));  // no back propeller holds it either
    EXPECT_TRUE(chain[0]->Rb()->IsKinematic());
}
