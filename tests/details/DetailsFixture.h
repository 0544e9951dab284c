#pragma once

// A small headless level for the detail tests: the hub, a camera looking at the plane z = 0,
// machines with balls made in code, and the level record the systems share.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/assembly/BallComponent.h"
#include "game/assembly/PlaneComponent.h"
#include "game/assembly/StructureOfBall.h"
#include "game/framework/EventManager.h"
#include "game/framework/GameData.h"
#include "game/framework/PlayerData.h"
#include "tests/details/DetailsCamera.h"

class DetailsTest : public ::testing::Test {
protected:
    static constexpr int kBallLayer = 8;
    static constexpr float kBallSize = 0.5f;

    DetailsTest() : engine(OneStepFrames()) {
        engine.Module<engine::PhysicsWorld>();
        hub = engine::GameObject::Create("Hub")->AddComponent<Velkor::EventManager>();
        camera = DetailsCamera::Create();
    }

    static engine::EngineConfig OneStepFrames() {
        engine::EngineConfig c;
        c.frameDelta = 0.02;  // one physics step per frame
        return c;
    }

    /// A system of class T on its own object, given the level and player records.
    template <class T>
    T* AddSystem(const std::string& name = "System") {
        auto* system = engine::GameObject::Create(name)->AddComponent<T>();
        system->CollectSlots().Offer(level);
        system->CollectSlots().Offer(player);
        return system;
    }

    engine::GameObject& BallTemplate() {
        if (ballTemplate) return *ballTemplate;
        engine::GameObject* ball = engine::Resources::CreateTemplate("Test/Ball");
        ball->SetLayer(kBallLayer);
        ball->transform().SetLocalScale(glm::vec3(kBallSize));
        auto* body = ball->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
        ball->AddComponent<engine::SphereCollider>(0.5f);
        ball->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateSphere(8, 6));
        ball->AddComponent<Velkor::StructureOfBall>();
        auto* component = ball->AddComponent<Velkor::BallComponent>();
        component->SetRb(body);
        component->ballLayer = 1 << kBallLayer;
        ballTemplate = ball;
        return *ball;
    }

    /// A ball of machine `plane` at `position`, listed in the machine's balls.
    Velkor::BallComponent* Ball(Velkor::PlaneComponent& plane, glm::vec3 position) {
        engine::GameObject* go = engine::Instantiate(BallTemplate(), &plane.transform());
        go->transform().SetPosition(position);
        auto* ball = go->GetComponent<Velkor::BallComponent>();
        ball->SetPlaneIndex(plane.planeIndex);
        plane.ballsComponents.emplace_back(ball);
        return ball;
    }

    Velkor::PlaneComponent& Plane(int index) {
        auto* plane = engine::GameObject::Create(index == 0 ? "Plane" : "EnemyPlane")
                          ->AddComponent<Velkor::PlaneComponent>();
        plane->planeIndex = index;
        if (index == 0) {
            hub->playerPlaneTransform = &plane->transform();
            level->playerPlane = plane;
        }
        return *plane;
    }

    /// The pointer's pixel position over a world point.
    glm::vec2 ScreenOf(glm::vec3 world) const { return DetailsCamera::ScreenOf(*camera, world); }

    engine::Engine engine;
    engine::LogCapture log;
    Velkor::EventManager* hub = nullptr;
    engine::Camera* camera = nullptr;
    std::shared_ptr<Velkor::GameData> level = std::make_shared<Velkor::GameData>();
    std::shared_ptr<Velkor::PlayerData> player = std::make_shared<Velkor::PlayerData>();
    engine::GameObject* ballTemplate = nullptr;
};
