// The enemies' flight: the mode timer, the curves of scripted flight, the chasing of the main
// enemy, their gravity by the fly events, their tilt, and the marker pointing at the main enemy.

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "game/battle/EnemieTargetingSystem.h"
#include "game/battle/MovingEnemieSystem.h"
#include "game/battle/PlaneTilt.h"
#include "game/battle/RotatingEnemiePlaneSystem.h"
#include "tests/battle/FlightFixture.h"

namespace {

using Velkor::MovingEnemieSystem;
using Velkor::PlaneTilt;

// A curve that holds `value` for all time.
engine::AnimationCurve Steady(float value) { return engine::AnimationCurve({{0.0f, value}}); }

class EnemyFlightTest : public FlightTest {
protected:
    EnemyFlightTest() {
        Machine(0);
        moving = AddSystem<MovingEnemieSystem>("MovingEnemieSystem");
        moving->timeOnCurve = 5.0f;
        moving->timeForAI = 10.0f;
        moving->closeHorisontalDisntace = 6.0f;
        moving->closeVerticalDisntace = 2.0f;
        moving->enemieChangeSpeedCurve = {Steady(0.0f)};
    }

    /// Runs the controller until its chasing mode starts.
    void UntilChasing() {
        Frames(300, [this] { moving->OnUpdate(); });
        ASSERT_TRUE(moving->IsAI());
    }

    void PlacePilot(int enemy, glm::vec3 position) {
        level->enemiesPlanes()[static_cast<size_t>(enemy)]
            ->characterComponent->transform()
            .SetPosition(position);
    }

    MovingEnemieSystem* moving = nullptr;
};

TEST_F(EnemyFlightTest, ModesTakeTurnsOnTheTimer) {
    Machine(1, {10, 0, 0});
    moving->OnInit();
    std::vector<std::pair<float, bool>> switches;  // seconds into the fight, chasing from then
    bool last = false;
    for (int frame = 1; frame <= 1600; ++frame) {
        engine.Frame();
        moving->OnUpdate();
        if (moving->IsAI() != last)
            switches.emplace_back(static_cast<float>(frame) * kDt, last = moving->IsAI());
    }
    // 5 s on the curves, 10 s chasing, and so on; each switch frame adds no time and a sum of
    // frame times may fall a hair short of a mode's length, so each mode may run two frames long.
    const std::vector<std::pair<float, bool>> expected = {
        {5.0f, true}, {15.0f, false}, {20.0f, true}, {30.0f, false}};
    ASSERT_EQ(switches.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(switches[i].first, expected[i].first, 2.0f * kDt * static_cast<float>(i + 1))
            << i;
        EXPECT_EQ(switches[i].second, expected[i].second) << i;
    }
}

TEST_F(EnemyFlightTest, CurvesGiveTheVerticalChannelAndAClimbAbove0_1) {
    Machine(1, {10, 0, 0});
    Machine(2, {10, 5, 0});
    Machine(3, {10, -5, 0});
    // Slot e reads curve e modulo 2: slots 0 and 2 the first, slot 1 the second.
    moving->enemieChangeSpeedCurve = {Steady(0.1f), Steady(0.6f)};
    moving->OnInit();
    Frames(1, [this] { moving->OnUpdate(); });
    EXPECT_FLOAT_EQ(Vertical(1), 0.1f);
    EXPECT_FLOAT_EQ(Vertical(2), 0.6f);
    EXPECT_FLOAT_EQ(Vertical(3), 0.1f);
    EXPECT_FALSE(climbing[1]);  // exactly 0.1 is no climb
    EXPECT_TRUE(climbing[2]);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(Horizontal(p), 0.0f) << p;
    // The climb switches the lifted part's gravity off, its end back on.
    Velkor::BallComponent& lifted = *level->enemiesPlanes()[1]->ballsComponents.front();
    Velkor::BallComponent& sinking = *level->enemiesPlanes()[0]->ballsComponents.front();
    EXPECT_TRUE(lifted.Rb()->IsKinematic());
    EXPECT_FALSE(sinking.Rb()->IsKinematic());
    hub->StartVerticalFly(0);  // the player's climb is not an enemy's
    EXPECT_FALSE(sinking.Rb()->IsKinematic());
    hub->PreparingToResult();
    EXPECT_FALSE(lifted.Rb()->IsKinematic());
}

TEST_F(EnemyFlightTest, ChasingClimbsTowardsThePlayerAndKeepsItsDistance) {
    Machine(1, {6.6f, 0, 0});
    Machine(2, {20, 0, 0});
    moving->enemieChangeSpeedCurve = {Steady(0.7f)};
    moving->OnInit();
    UntilChasing();
    struct Case {
        glm::vec3 enemy;  // the main enemy's pilot; the player's is at the origin
        float vertical, horizontal;
    };
    const Case cases[] = {
        {{5.4f, -3.0f, 0}, 0.5f, 0.5f},   // player 3 higher: climb; too close: back away
        {{6.4f, 3.0f, 0}, 0.0f, 0.0f},    // player lower: no dive; within the kept band
        {{6.6f, -1.9f, 0}, 0.0f, -0.5f},  // under the climb threshold; too far: close in
        {{-5.4f, 0.0f, 0}, 0.0f, -0.5f},  // on the player's left it backs away leftwards
        {{-6.6f, 0.0f, 0}, 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemy.x);
        PlacePilot(0, c.enemy);
        Frames(1, [this] { moving->OnUpdate(); });
        EXPECT_FLOAT_EQ(Vertical(1), c.vertical);
        EXPECT_FLOAT_EQ(Horizontal(1), c.horizontal);
        EXPECT_EQ(climbing[1], c.vertical > 0.1f);
        // The small enemy keeps to its curve, beyond its end.
        EXPECT_FLOAT_EQ(Vertical(2), 0.7f);
        EXPECT_EQ(Horizontal(2), 0.0f);
    }
}

TEST_F(EnemyFlightTest, ChannelsMoveTheReachedPartsAtMaxSpeed) {
    Velkor::PlaneComponent& enemy = Machine(1, {10, 0, 0});
    Velkor::BallComponent& upOnly = Reached(*Ball(enemy, {12, 0, 0}), true, false);
    moving->maxSpeed = 3.0f;
    moving->enemieChangeSpeedCurve = {Steady(1.0f)};
    Frames(1, [] {});
    moving->OnInit();
    const glm::vec3 before = upOnly.transform().Position();
    moving->OnUpdate();
    engine.Frame();  // the physics step makes the move
    EXPECT_NEAR(upOnly.transform().Position().y - before.y, 3.0f * kDt, 1e-4f);
    EXPECT_NEAR(upOnly.transform().Position().x, before.x, 1e-5f);
}

TEST_F(EnemyFlightTest, StartsUnderGravityThenBallByBallInListOrder) {
    Velkor::PlaneComponent& enemy = Machine(1, {10, 0, 0});
    for (float x : {11.0f, 12.0f}) Ball(enemy, {x, 0, 0});
    const auto gravity = [&] {
        std::vector<bool> on;
        for (const auto& ball : enemy.ballsComponents) on.push_back(ball->Rb()->UseGravity());
        return on;
    };
    for (const auto& ball : enemy.ballsComponents) ball->Rb()->SetUseGravity(false);
    moving->OnInit();
    EXPECT_EQ(gravity(), std::vector<bool>({true, true, true}));  // the whole enemy at once
    // Then the routine: the first ball at once, one more each frame.
    for (const auto& ball : enemy.ballsComponents) ball->Rb()->SetUseGravity(false);
    Frames(1, [] {});
    EXPECT_EQ(gravity(), std::vector<bool>({false, true, false}));
    Frames(1, [] {});
    EXPECT_EQ(gravity(), std::vector<bool>({false, true, true}));
}

TEST_F(EnemyFlightTest, EnemiesTiltFromTheirOwnBackwardFacingPilots) {
    Velkor::PlaneComponent& enemy = Machine(1, {10, 0, 0});
    auto* rotating = AddSystem<Velkor::RotatingEnemiePlaneSystem>("RotatingEnemiePlaneSystem");
    const engine::Transform& pilot = enemy.characterComponent->transform();
    EXPECT_NEAR(PlaneTilt::Measured(enemy, true), 0.0f, 1e-4f);  // level although facing -x
    hub->normalHorisontalSpeed[1] = -1.0f;
    Frames(1, [&] { rotating->OnUpdate(); });
    EXPECT_NEAR(PlaneTilt::Measured(enemy, true), -15.0f * kDt, 1e-3f);  // anticlockwise
    EXPECT_NEAR(glm::distance(pilot.Position(), glm::vec3(10, 0, 0)), 0.0f, 1e-4f);
    // Tilted 10 degrees anticlockwise, with no sideways steering, it levels out.
    enemy.characterComponent->transform().SetRotation(
        glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 0, 1)) *
        glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    const float tilt = PlaneTilt::Measured(enemy, true);
    hub->normalHorisontalSpeed[1] = 0.0f;
    Frames(1, [&] { rotating->OnUpdate(); });
    EXPECT_NEAR(std::fabs(PlaneTilt::Measured(enemy, true)), std::fabs(tilt) - 2.0f * kDt, 1e-3f);
}

// A level's plan that changes the enemies' flight reaches both flight systems at the fight's start.
TEST_F(EnemyFlightTest, TheLevelsPlanGivesTheEnemiesTheirFlight) {
    Machine(1, {10, 0, 0});
    Velkor::LevelPlan::EnemyFlight& flight = level->levelPlan.emplace().enemyFlight;
    flight.timeOnCurve = 1.0f;
    flight.enemieChangeSpeedCurve = {Steady(0.6f)};
    flight.changeAngleSpeed = 30.0f;
    moving->OnInit();
    Frames(1, [this] { moving->OnUpdate(); });
    EXPECT_FLOAT_EQ(Vertical(1), 0.6f);
    Frames(60, [this] { moving->OnUpdate(); });
    EXPECT_TRUE(moving->IsAI()) << "chasing after the plan's one second on the curves";
    auto* rotating = AddSystem<Velkor::RotatingEnemiePlaneSystem>("RotatingEnemiePlaneSystem");
    rotating->OnInit();
    EXPECT_EQ(rotating->tilt.rates.changeAngleSpeed, 30.0f);
}

TEST_F(EnemyFlightTest, MarkerHidesOverTheEnemyAndWaitsAtTheEdgeOtherwise) {
    // A camera at z = -10 looking along +z, 10 units high, on the 1000 x 1000 screen: a world
    // unit is 100 pixels, the origin the screen's middle.
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->transform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    Machine(1, {0, 0, 0});
    auto* marker = AddSystem<Velkor::EnemieTargetingSystem>("EnemieTargetingSystem");
    marker->mainCamera = camera;
    marker->offset = {0, 1, 0};
    Frames(1, [] {});  // the system takes its screen
    glm::vec2 min, max;
    screen->TargetingImage()->gameObject()->GetComponent<engine::ui::RectTransform>()->WorldBounds(
        min, max);
    const glm::vec2 half = (max - min) * 0.5f;
    ASSERT_GT(half.x, 10.0f);
    const float edge = (1000.0f - half.x - 500.0f) / 100.0f;  // world x of the right edge band
    struct Case {
        glm::vec3 enemy, player;
        bool shown;
        glm::vec2 at;  // the marker's centre, pixels
        float arrow;   // degrees
    };
    const Case cases[] = {
        {{0, -1, 0}, {-3, -1, 0}, false, {500, 500}, 180.0f},  // in the middle, to the right
        {{20, -1, 0}, {0, -1, 0}, true, {1000 - half.x, 500}, 180.0f},       // far off the right
        {{-20, 30, 0}, {-20, 0, 0}, true, {half.x, 1000 - half.y}, 270.0f},  // above, left
        {{edge, -1, 0}, {0, -1, 0}, true, {1000 - half.x, 500}, 180.0f},     // at the edge: off
        {{edge - 0.01f, -1, 0}, {0, -1, 0}, false, {}, 180.0f},              // just inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemy.x);
        PlacePilot(0, c.enemy);
        level->playerPlane->characterComponent->transform().SetPosition(c.player);
        marker->OnUpdate();
        EXPECT_EQ(screen->TargetingImage()->gameObject()->ActiveSelf(), c.shown);
        const glm::vec3 at = screen->TargetingImage()->transform().Position();
        if (c.shown) {
            EXPECT_NEAR(at.x, c.at.x, 0.5f);
            EXPECT_NEAR(at.y, c.at.y, 0.5f);
        }
        const float z = screen->RotatingPartTargetingImage()->transform().EulerAngles().z;
        EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), c.arrow, 1e-2f);
    }
    // A main enemy without a pilot (gone with its machine) leaves nothing to point at.
    PlacePilot(0, {20, 0, 0});
    marker->OnUpdate();
    ASSERT_TRUE(screen->TargetingImage()->gameObject()->ActiveSelf());
    level->enemiesPlanes().front()->characterComponent = nullptr;
    marker->OnUpdate();
    EXPECT_FALSE(screen->TargetingImage()->gameObject()->ActiveSelf());
}

}  // namespace
