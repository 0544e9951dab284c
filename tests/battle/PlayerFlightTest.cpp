// The player's flight: drag direction into the two channels, the dead zones and limits, decay
// after release, the hull moved by its reached parts, gravity of the lifted part, the tilt.

#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "game/battle/MovingPlayerPlaneSystem.h"
#include "game/battle/MovingPlayerSystem.h"
#include "game/battle/PlaneTilt.h"
#include "game/battle/PlayerInputSystem.h"
#include "game/battle/RotatingPlayerPlaneSystem.h"
#include "tests/battle/FlightFixture.h"

namespace {

using Velkor::PlaneTilt;

class PlayerFlightTest : public FlightTest {
protected:
    PlayerFlightTest() {
        Machine(0);
        input = AddSystem<Velkor::PlayerInputSystem>("PlayerInputSystem");
    }

    /// Presses the middle of the screen on frame 1, drags to `to` (pixels) on frame 2, and runs
    /// `frames` frames of the input system.
    void DragTo(glm::vec2 to, int frames = 2) {
        script->Press(1, {500, 500}).Move(2, to);
        Frames(frames, [this] { input->OnUpdate(); });
    }

    Velkor::PlayerInputSystem* input = nullptr;
};

TEST_F(PlayerFlightTest, DragDirectionSetsBothChannels) {
    struct Case {
        const char* name;
        glm::vec2 to;  // pixels, from the press at (500, 500)
        bool blockVertical;
        float vertical, horizontal;
        bool climbing;  // StartVerticalFly(0) rather than EndVerticalFly(0) on the last frame
    };
    const float ramp = (std::sqrt(0.5f) - 0.3f) / 0.9f;  // 45 degrees: 0.707 -> 0.452
    const Case cases[] = {
        {"straight up", {500, 520}, false, 1.0f, 0.0f, true},
        {"diagonal", {520, 520}, false, ramp, ramp, true},
        {"down and left", {480, 480}, false, -ramp, -ramp, true},
        // Only the direction counts: a long drag barely off the horizontal is no vertical command.
        {"flat right", {900, 520}, false, 0.0f, 1.0f, false},
        {"down, near the ground", {500, 480}, true, 0.0f, 0.0f, false},
        {"up, near the ground", {500, 520}, true, 1.0f, 0.0f, true},
        {"no drag", {500, 500}, false, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub->blockVerticalSpeed = c.blockVertical;
        script->Press(engine.GetClock().FrameCount() + 1, {500, 500})
            .Move(engine.GetClock().FrameCount() + 2, c.to);
        Frames(2, [this] { input->OnUpdate(); });
        EXPECT_NEAR(Vertical(0), c.vertical, 1e-4f);
        EXPECT_NEAR(Horizontal(0), c.horizontal, 1e-4f);
        EXPECT_EQ(climbing[0], c.climbing);
        script->Release(engine.GetClock().FrameCount() + 1, c.to);
        // Back to rest before the next case: the channels decay fully within a second.
        Frames(60, [this] { input->OnUpdate(); });
    }
}

TEST_F(PlayerFlightTest, RampDividesByTheEndLimitAndSaturatesBeyondIt) {
    input->tuning.startHorizontalLimit = 0.2f;
    input->tuning.endHorizontalLimit = 0.6f;
    struct Case {
        float dx;  // pixels to the right, with 100 up: the direction's x is dx / |(dx, 100)|
        float expected;
    };
    const Case cases[] = {{20, 0.0f}, {50, (0.4472136f - 0.2f) / 0.6f}, {80, 1.0f}};
    for (const Case& c : cases) {
        script->Press(engine.GetClock().FrameCount() + 1, {500, 500})
            .Move(engine.GetClock().FrameCount() + 2, {500 + c.dx, 600});
        Frames(2, [this] { input->OnUpdate(); });
        EXPECT_NEAR(Horizontal(0), c.expected, 1e-4f) << c.dx;
        script->Release(engine.GetClock().FrameCount() + 1, {500, 500});
        Frames(60, [this] { input->OnUpdate(); });
    }
}

TEST_F(PlayerFlightTest, ReleasedChannelsDecayToZeroWithoutChangingSign) {
    DragTo({500, 520});
    ASSERT_EQ(Vertical(0), 1.0f);
    const int eventsBefore = starts[0] + ends[0];
    script->Release(3, {500, 520});
    Frames(25, [this] { input->OnUpdate(); });
    EXPECT_NEAR(Vertical(0), 0.5f, 1e-4f);  // decreasingSpeed 1 per second
    Frames(25, [this] { input->OnUpdate(); });
    EXPECT_NEAR(Vertical(0), 0.0f, 1e-5f);
    Frames(10, [this] { input->OnUpdate(); });
    EXPECT_EQ(Vertical(0), 0.0f);                  // stays at 0, never below
    EXPECT_EQ(starts[0] + ends[0], eventsBefore);  // the released path raises no fly event
}

TEST_F(PlayerFlightTest, APressFromBeforeTheFightReadsAsReleased) {
    hub->normalVerticalSpeed[0] = 0.5f;
    script->Press(1, {500, 500}).Move(3, {500, 800});
    engine.Frame();  // pressed before the system's first update
    Frames(3, [this] { input->OnUpdate(); });
    EXPECT_FALSE(input->IsPointed());
    EXPECT_LT(Vertical(0), 0.5f);
    EXPECT_EQ(starts[0], 0);
}

TEST_F(PlayerFlightTest, OnlyReachedPartsMoveAndOnlyTheLiftedPartLosesGravity) {
    Velkor::PlaneComponent& plane = *level->playerPlane;
    Velkor::BallComponent& both = *plane.ballsComponents.front();
    Velkor::BallComponent& sideways = Reached(*Ball(plane, {2, 0, 0}), false, true);
    Velkor::BallComponent& loose = Reached(*Ball(plane, {3, 0, 0}), false, false);
    auto* moving = AddSystem<Velkor::MovingPlayerSystem>("MovingPlayerSystem");
    moving->tuning.maxVerticalSpeed = 2.0f;
    moving->tuning.maxHorisontalSpeed = 4.0f;
    engine.Frame();  // a frame's time for the update below
    moving->OnInit();
    hub->normalVerticalSpeed[0] = 0.5f;
    hub->normalHorisontalSpeed[0] = -1.0f;
    const glm::vec3 start[] = {both.transform().Position(), sideways.transform().Position(),
                               loose.transform().Position()};
    moving->OnUpdate();
    engine.Frame();  // the physics step makes the moves; gravity, on since OnInit, pulls all three
    const glm::vec3 fall = loose.transform().Position() - start[2];
    EXPECT_NEAR(fall.x, 0.0f, 1e-5f);
    EXPECT_LT(fall.y, 0.0f);
    const glm::vec3 moved[] = {both.transform().Position() - start[0] - fall,
                               sideways.transform().Position() - start[1] - fall};
    EXPECT_NEAR(moved[0].y, 0.5f * 2.0f * kDt, 1e-4f);
    EXPECT_NEAR(moved[0].x, -4.0f * kDt, 1e-4f);
    EXPECT_NEAR(moved[1].y, 0.0f, 1e-4f);
    EXPECT_NEAR(moved[1].x, -4.0f * kDt, 1e-4f);

    hub->StartVerticalFly(1);  // an enemy's climb is not the player's
    EXPECT_FALSE(both.Rb()->IsKinematic());
    hub->StartVerticalFly(0);
    EXPECT_TRUE(both.Rb()->IsKinematic());
    EXPECT_FALSE(sideways.Rb()->IsKinematic());
    hub->PreparingToResult();
    EXPECT_FALSE(both.Rb()->IsKinematic());
    EXPECT_TRUE(both.Rb()->UseGravity());
}

TEST_F(PlayerFlightTest, SteeringTiltsAroundThePilotAndLevelsOutBeyondFourDegrees) {
    Velkor::PlaneComponent& plane = *level->playerPlane;
    plane.characterComponent->transform().SetPosition({2, 1, 0});
    auto* rotating = AddSystem<Velkor::RotatingPlayerPlaneSystem>("RotatingPlayerPlaneSystem");
    const auto tilt = [&] { return PlaneTilt::Measured(plane, false); };
    struct Case {
        float h;
        float tiltBefore;  // degrees, negative is anticlockwise
        float tiltAfter;   // after one frame
    };
    const Case cases[] = {
        {0.29f, 0.0f, 0.0f},                // under the threshold: no tilt
        {0.3f, 0.0f, 15.0f * 0.3f * kDt},   // steering right turns clockwise
        {-1.0f, 0.0f, -15.0f * kDt},        // steering left anticlockwise
        {0.0f, 10.0f, 10.0f - 2.0f * kDt},  // levelling
        {0.0f, -10.0f, -10.0f + 2.0f * kDt},
        {0.0f, 3.0f, 3.0f},  // within the level band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        SCOPED_TRACE(c.tiltBefore);
        plane.characterComponent->transform().SetRotation(
            glm::angleAxis(glm::radians(-c.tiltBefore), glm::vec3(0, 0, 1)));
        const glm::vec3 pivot = plane.characterComponent->transform().Position();
        hub->normalHorisontalSpeed[0] = c.h;
        Frames(1, [&] { rotating->OnUpdate(); });
        EXPECT_NEAR(tilt(), c.tiltAfter, 1e-3f);
        EXPECT_NEAR(glm::distance(plane.characterComponent->transform().Position(), pivot), 0.0f,
                    1e-4f);
    }
}

TEST_F(PlayerFlightTest, AWonMatchBobsTheLiftedPartOnItsCurve) {
    auto* bobbing = AddSystem<Velkor::MovingPlayerPlaneSystem>("MovingPlayerPlaneSystem");
    bobbing->tuning.movingCurve = engine::AnimationCurve({{0, 1}, {10, 1}});
    bobbing->tuning.amplitude = 0.1f;
    Velkor::BallComponent& ball = *level->playerPlane->ballsComponents.front();
    const float y = ball.transform().Position().y;
    bobbing->OnFixedUpdate();
    EXPECT_EQ(ball.transform().Position().y, y);  // not won: still
    level->win = true;
    bobbing->OnFixedUpdate();
    bobbing->OnFixedUpdate();
    engine.Frame();  // the physics step makes both moves
    EXPECT_NEAR(ball.transform().Position().y - y, 0.2f, 1e-5f);
    EXPECT_NEAR(bobbing->PassedTime(), 2.0f * engine::Time::FixedDeltaTime(), 1e-6f);
}

}  // namespace
