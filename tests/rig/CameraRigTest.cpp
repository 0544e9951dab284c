// The camera rig: shots follow their targets at an offset; the animator's triggers pick the live
// shot and the camera blends to it over the transition's time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Api.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/CameraShake.h"
#include "engine/rig/VirtualCamera.h"

namespace {

using engine::GameObject;

engine::EngineConfig TenthFrames() {
    engine::EngineConfig c;
    c.frameDelta = 0.1;
    return c;
}

// A camera resting at the origin with two shots: "Both" films the pilot from far back, "Player"
// from close by; "Both" blends over 1 s, "Player" over 0.5 s.
struct CameraRigTest : ::testing::Test {
    engine::Engine engine{TenthFrames()};
    GameObject* pilot = GameObject::Create("Pilot");
    engine::VirtualCamera* both = Shot("Both", {5, 0, -40});
    engine::VirtualCamera* player = Shot("Player", {0, 1, -20});
    engine::Animator* animator = GameObject::Create("Rig")->AddComponent<engine::Animator>();
    GameObject* camera = GameObject::Create("Camera");
    engine::CameraBrain* brain = camera->AddComponent<engine::CameraBrain>();

    CameraRigTest() {
        pilot->transform().SetPosition({10, 2, 0});
        animator->AddState("Idle");
        animator->AddState("Both");
        animator->AddState("Player");
        animator->AddTransition(engine::Animator::kAnyState, "Both")
            .WhenTrigger("Both")
            .WithBlend(1.0f);
        animator->AddTransition(engine::Animator::kAnyState, "Player")
            .WhenTrigger("Player")
            .WithBlend(0.5f);
        brain->animator = animator;
        brain->Bind("Both", both);
        brain->Bind("Player", player);
    }
    engine::VirtualCamera* Shot(const char* name, glm::vec3 offset) {
        auto* shot = GameObject::Create(name)->AddComponent<engine::VirtualCamera>();
        shot->follow = &pilot->transform();
        shot->followOffset = offset;
        return shot;
    }
    glm::vec3 At() const { return camera->transform().Position(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame();
    }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraRigTest, CameraStaysPutUntilAShotIsLiveThenBlendsToIt) {
    camera->transform().SetPosition({0, 0, -16});
    Frames(3);
    ExpectNear(At(), {0, 0, -16});
    EXPECT_EQ(brain->LiveCamera(), nullptr);

    animator->SetTrigger("Both");
    Frames(5);  // half the blend: the eased weight is one half
    EXPECT_TRUE(brain->IsBlending());
    ExpectNear(At(), 0.5f * (glm::vec3(0, 0, -16) + glm::vec3(15, 2, -40)));
    Frames(5);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(At(), {15, 2, -40});
    EXPECT_EQ(brain->LiveCamera(), both);
}

TEST_F(CameraRigTest, LiveShotKeepsItsOffsetFromAMovingTarget) {
    animator->Play("Player");
    Frames(1);
    ExpectNear(At(), {10, 3, -20});
    pilot->transform().SetPosition({-4, 7, 1});
    Frames(1);
    ExpectNear(At(), {-4, 8, -19});
    ExpectNear(player->transform().Position(), {-4, 8, -19});
}

// The blend starts from the previous shot as it moves on, not from where the camera stood.
TEST_F(CameraRigTest, SecondTriggerBlendsFromTheMovingPreviousShot) {
    animator->Play("Both");
    Frames(1);
    animator->SetTrigger("Player");
    pilot->transform().SetPosition({0, 0, 0});
    Frames(5);  // the end of the 0.5 s blend
    ExpectNear(At(), {0, 1, -20});
    EXPECT_EQ(brain->LiveCamera(), player);
    animator->SetTrigger("Both");
    pilot->transform().SetPosition({2, 0, 0});
    Frames(5);  // half of the 1 s blend, both shots following the moved pilot
    ExpectNear(At(), 0.5f * (glm::vec3(2, 1, -20) + glm::vec3(7, 0, -40)));
}

// A shake rides on whatever placed the camera, the brain's shot or nothing, and leaves the camera
// exactly where that put it once it has died away.
TEST_F(CameraRigTest, AShakeRidesOnTheShotAndDiesAwayWithoutDrift) {
    auto* shake = camera->AddComponent<engine::CameraShake>();
    const glm::vec3 rest{0, 0, -16};
    camera->transform().SetPosition(rest);
    shake->Shake(0.5f, 0.4f);
    Frames(1);
    EXPECT_GT(glm::length(At() - rest), 0.01f);
    EXPECT_LE(glm::length(At() - rest), 0.5f * std::sqrt(2.0f));
    Frames(5);
    EXPECT_FALSE(shake->Shaking());
    EXPECT_EQ(At(), rest);

    animator->SetTrigger("Both");
    Frames(15);  // the blend is over: the shot places the camera every frame
    const glm::vec3 shot = pilot->transform().Position() + both->followOffset;
    ExpectNear(At(), shot);
    shake->Shake(0.5f, 0.4f);
    Frames(1);
    EXPECT_GT(glm::length(shake->Offset()), 0.01f);
    ExpectNear(At(), shot + shake->Offset());
    Frames(5);
    ExpectNear(At(), shot);
    // A weaker shake does not cut a stronger one short.
    shake->Shake(1.0f, 1.0f);
    Frames(1);
    shake->Shake(0.1f, 0.1f);
    Frames(3);
    EXPECT_TRUE(shake->Shaking());
}

}  // namespace
