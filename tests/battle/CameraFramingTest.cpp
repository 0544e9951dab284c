// The fight's framing at phone size: the two-machine shot that frames both machines whole, and
// the measure of how large the camera shows them.
#include <gtest/gtest.h>

#include "TwoMachinesFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/rig/VirtualCamera.h"
#include "game/battle/CameraFramingMeter.h"
#include "game/battle/CameraMovingSystem.h"
#include "game/battle/ChangeCameraPositionSystem.h"
#include "game/battle/MachineBounds.h"
#include "game/framework/Bootstrap.h"

namespace {

using Velkor::CameraFramingMeter;
using Velkor::ChangeCameraPositionSystem;
using Velkor::MachineBounds;

constexpr float kFieldOfView = 60.0f;

// The two machines of the fixture, drawn: a ball of diameter `ball` under a pilot of a unit box.
struct Framing : TwoMachinesFixture, ::testing::Test {
    engine::Camera* lens = Lens();

    Framing() {
        Draw(player);
        Draw(enemie);
    }

    static engine::Camera* Lens() {
        engine::Screen::SetSize(540, 960);
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->fieldOfView = kFieldOfView;
        return camera;
    }
    static void Draw(Velkor::PlaneComponent* plane, float ball = 1.0f) {
        engine::GameObject* b = plane->ballsComponents[0]->gameObject();
        b->transform().SetLocalScale(glm::vec3(ball));
        b->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateSphere());
        plane->characterComponent->gameObject()->AddComponent<engine::MeshRenderer>(
            engine::Mesh::CreateBox());
    }
    // Puts the lens where the shot stands: the player's pilot plus `offset`.
    void StandAt(glm::vec3 offset) {
        lens->transform().SetPosition(PilotOf(player).Position() + offset);
    }
    // The viewport box of `box` through the lens.
    std::pair<glm::vec2, glm::vec2> OnScreen(const MachineBounds::Box& box) const {
        glm::vec2 low(1e9f), high(-1e9f);
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p{corner & 1 ? box.max.x : box.min.x,
                              corner & 2 ? box.max.y : box.min.y,
                              corner & 4 ? box.max.z : box.min.z};
            const glm::vec3 v = lens->WorldToViewportPoint(p);
            low = glm::min(low, glm::vec2(v));
            high = glm::max(high, glm::vec2(v));
        }
        return {low, high};
    }
};

TEST_F(Framing, AMachinesBoxHoldsItsBallsByTheirSpheresAndItsPilot) {
    // The player's ball (diameter 1) at (0, -1, 0) and its pilot's unit box at the origin.
    const auto box = MachineBounds::Of(*player);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->min.y, -1.5f, 1e-4f);
    EXPECT_NEAR(box->max.y, 0.5f, 1e-4f);
    EXPECT_NEAR(box->min.x, -0.5f, 1e-4f);
    // A ball turned by 45 degrees is still as wide as its sphere.
    player->ballsComponents[0]->transform().SetRotation(
        glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
    EXPECT_NEAR(MachineBounds::Of(*player)->min.x, -0.5f, 1e-4f);
    // Nothing drawn, no box.
    player->ballsComponents[0]->gameObject()->SetActive(false);
    player->characterComponent->gameObject()->SetActive(false);
    EXPECT_FALSE(MachineBounds::Of(*player));
}

// The fitted shot keeps the whole box inside the frame with its margin, and is as near as that
// allows: the box touches the margin on its tight side, or the closest distance holds.
TEST_F(Framing, TheFittedShotHoldsBothMachinesWholeAndAsNearAsItCan) {
    ChangeCameraPositionSystem framing;
    framing.tuning._closestPos = 12.0f;
    framing.tuning._fitMargin = 0.5f;
    struct Case {
        const char* name;
        glm::vec3 enemy;  // the enemy machine's place; the player's stays at the origin
        enum { Width, Height, Closest } tight;
    };
    for (const Case& c :
         {Case{"side by side", {14, 1, 0}, Case::Width},
          Case{"far above", {2, 30, 0}, Case::Height}, Case{"close", {2, 0, 0}, Case::Closest}}) {
        SCOPED_TRACE(c.name);
        enemie->transform().SetPosition(c.enemy);
        const MachineBounds::Box both =
            MachineBounds::Of(*player)->Union(*MachineBounds::Of(*enemie));
        const glm::vec3 offset =
            framing.FitOffset(both, PilotOf(player).Position(), kFieldOfView, lens->Aspect());
        StandAt(offset);
        // The margin, as a share of the frame, on the tight axis.
        const float distance = -offset.z - 0.5f * both.Size().z;
        const float tanHalf = std::tan(glm::radians(kFieldOfView) * 0.5f);
        const glm::vec2 margin{0.5f * 0.5f / (distance * tanHalf * lens->Aspect()),
                               0.5f * 0.5f / (distance * tanHalf)};
        const auto [low, high] = OnScreen(both);
        EXPECT_GE(low.x, margin.x - 1e-4f);
        EXPECT_GE(low.y, margin.y - 1e-4f);
        EXPECT_LE(high.x, 1.0f - margin.x + 1e-4f);
        EXPECT_LE(high.y, 1.0f - margin.y + 1e-4f);
        if (c.tight == Case::Width) {
            EXPECT_NEAR(low.x, margin.x, 1e-3f);
        } else if (c.tight == Case::Height) {
            EXPECT_NEAR(low.y, margin.y, 1e-3f);
        } else {
            EXPECT_NEAR(-offset.z, 12.0f, 1e-4f);
        }
    }
}

TEST_F(Framing, TheShotEasesTowardsTheFramingNeverCuttingAMachine) {
    auto* framing = System<ChangeCameraPositionSystem>();
    auto* both = engine::GameObject::Create("Both")->AddComponent<engine::VirtualCamera>();
    framing->virtualCamera = both;
    framing->lens = lens;
    framing->tuning._fitMachines = true;
    framing->tuning._followSeconds = 0.25f;
    framing->OnUpdate();  // the first framing of the fight is taken at once
    const auto fitted = [&] {
        const MachineBounds::Box box =
            MachineBounds::Of(*player)->Union(*MachineBounds::Of(*enemie));
        return framing->FitOffset(box, PilotOf(player).Position(), kFieldOfView, lens->Aspect());
    };
    EXPECT_NEAR(glm::distance(both->followOffset, fitted()), 0.0f, 1e-4f);
    const auto holds = [&] {
        const MachineBounds::Box box =
            MachineBounds::Of(*player)->Union(*MachineBounds::Of(*enemie));
        return ChangeCameraPositionSystem::Holds(
            both->followOffset, box, PilotOf(player).Position(), kFieldOfView, lens->Aspect());
    };
    // The enemy comes nearer: one frame covers part of the way in, a second nearly all of it,
    // and both machines stay whole in the frame all along.
    enemie->transform().SetPosition({4, 1, 0});
    const float before = glm::distance(both->followOffset, fitted());
    engine.Frame();
    framing->OnUpdate();
    const float afterOne = glm::distance(both->followOffset, fitted());
    EXPECT_LT(afterOne, before);
    EXPECT_GT(afterOne, 0.5f * before);
    for (int i = 0; i < 50; ++i) {
        engine.Frame();
        framing->OnUpdate();
        EXPECT_TRUE(holds());
    }
    EXPECT_LT(glm::distance(both->followOffset, fitted()), 0.02f * before);
    // It leaps far away: easing out would cut it, so the shot takes the fit at once.
    enemie->transform().SetPosition({40, 1, 0});
    engine.Frame();
    framing->OnUpdate();
    EXPECT_TRUE(holds());
    EXPECT_NEAR(glm::distance(both->followOffset, fitted()), 0.0f, 1e-4f);
    // Without the enemy's machine the shot goes back to the pilots' rule.
    framing->tuning._followSeconds = 0.0f;
    level->SetEnemiesPlanes({});
    framing->OnUpdate();
    EXPECT_NEAR(glm::distance(both->followOffset, framing->OffsetFor(0.0f)), 0.0f, 1e-4f);
}

// The result's close-up keeps its own distance for a machine that fits it, and backs off for
// one that does not, centred on the machine.
TEST_F(Framing, TheCloseUpBacksOffOnlyForAMachineTooLargeForIt) {
    const glm::vec3 closeUp{0, 1.5f, -12};
    for (const float ball : {1.0f, 16.0f}) {
        SCOPED_TRACE(ball);
        Draw(player, ball);
        auto* shot = engine::GameObject::Create("Player")->AddComponent<engine::VirtualCamera>();
        shot->followOffset = closeUp;
        auto* moving = System<Velkor::CameraMovingSystem>();
        moving->playerCamera = shot;
        moving->lens = lens;
        moving->closeUpMargin = 0.5f;
        moving->OnInit();
        Velkor::Bootstrap::OnStateChangedEvent.Invoke(Velkor::EGamestate::Result);
        Velkor::Bootstrap::OnStateChangedEvent.Clear();
        EXPECT_TRUE(ChangeCameraPositionSystem::Holds(
            shot->followOffset, *MachineBounds::Of(*player), PilotOf(player).Position(),
            kFieldOfView, lens->Aspect()));
        if (ball == 1.0f) {
            EXPECT_NEAR(shot->followOffset.z, closeUp.z, 1e-4f);
        } else {
            EXPECT_LT(shot->followOffset.z, closeUp.z - 1.0f);
        }
    }
}

TEST_F(Framing, TheMeterTakesWhatShowsOfEachMachineAndCountsAPilotOutside) {
    // 10 units in front of the machines: a machine's box (2 units tall, 1 deep, centred on the
    // lens's axis) has its near face 9.5 units away.
    StandAt({0, -0.5f, -10});
    const float tanHalf = std::tan(glm::radians(kFieldOfView) * 0.5f);
    const float whole = 2.0f / (2.0f * 9.5f * tanHalf);
    const float halfWidth = 10.0f * tanHalf * lens->Aspect();  // at the pilots' depth
    struct Case {
        const char* name;
        glm::vec3 enemy;
        float share;  // of the frame's height that the enemy machine covers
        bool pilotOn;
    };
    for (const Case& c : {Case{"in the middle", {0, 0, 0}, whole, true},
                          Case{"beside the frame", {40, 0, 0}, 0.0f, false},
                          // Its pilot just beyond the right edge, the near half still inside.
                          Case{"at the edge", {halfWidth + 0.05f, 0, 0}, whole, false},
                          Case{"above the frame", {0, 40, 0}, 0.0f, false}}) {
        SCOPED_TRACE(c.name);
        enemie->transform().SetPosition(c.enemy);
        const CameraFramingMeter::InFrame shown = CameraFramingMeter::Measure(*lens, *enemie);
        EXPECT_NEAR(shown.heightShare, c.share, 1e-4f);
        EXPECT_EQ(shown.pilotOnScreen, c.pilotOn);
    }
    // Close in, with the box's bottom on the lens's axis: its top is beyond the frame, so only
    // the upper half of the frame counts.
    enemie->transform().SetPosition({0, 1, 0});
    StandAt({0, -0.5f, -2});
    EXPECT_NEAR(CameraFramingMeter::Measure(*lens, *enemie).heightShare, 0.5f, 1e-4f);
    EXPECT_FALSE(CameraFramingMeter::Measure(*lens, *player).whole);

    StandAt({0, -0.5f, -10});
    CameraFramingMeter meter;
    enemie->transform().SetPosition({0, 0, 0});
    meter.Sample(*lens, player, enemie);
    enemie->transform().SetPosition({40, 0, 0});
    meter.Sample(*lens, player, enemie);
    meter.Sample(*lens, player, nullptr);  // a machine gone counts as not shown
    const CameraFramingMeter::Figures figures = meter.Result();
    EXPECT_EQ(figures.frames, 3u);
    EXPECT_NEAR(figures.playerHeight, whole, 1e-4f);
    EXPECT_NEAR(figures.enemyHeight, whole / 3.0f, 1e-4f);
    EXPECT_DOUBLE_EQ(figures.playerOffScreen, 0.0);
    EXPECT_NEAR(figures.enemyOffScreen, 2.0 / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(figures.playerCut, 0.0);
}

}  // namespace
