#pragma once

// A small headless level for the hull tests: the hub, a shared level record, systems given that
// record, and balls and scene objects made in code.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/EventManager.h"
#include "game/framework/GameData.h"
#include "game/machine/BallComponent.h"
#include "game/machine/PlaneComponent.h"
#include "game/machine/SpawningObjectComponent.h"
#include "game/machine/StructureOfBall.h"

class AssemblyTest : public ::testing::Test {
protected:
    static constexpr int kBallLayer = 8;

    AssemblyTest() {
        hub = engine::GameObject::Create("Hub")->AddComponent<Velkor::EventManager>();
    }

    static engine::EngineConfig OneStepFrames() {
        engine::EngineConfig c;
        c.frameDelta = 0.02;  // one physics step per frame
        return c;
    }

    /// A system of class T on its own object, given the level record.
    template <class T>
    T* AddSystem(const std::string& name = "System") {
        auto* system = engine::GameObject::Create(name)->AddComponent<T>();
        system->CollectSlots().Offer(level);
        return system;
    }

    /// The ball template: a kinematic-ready body, a sphere collider and mesh of diameter 1
    /// scaled to `size`.
    engine::GameObject* BallTemplate(float size = 0.5f) {
        engine::GameObject* ball = engine::Resources::CreateTemplate("Test/Ball");
        ball->SetLayer(kBallLayer);
        ball->transform().SetLocalScale(glm::vec3(size));
        auto* body = ball->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        ball->AddComponent<engine::SphereCollider>(0.5f);
        ball->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateSphere(8, 6));
        ball->AddComponent<Velkor::StructureOfBall>();
        auto* component = ball->AddComponent<Velkor::BallComponent>();
        component->SetRb(body);
        component->ballLayer = 1 << kBallLayer;
        return ball;
    }

    /// A ball of machine `plane` at `position`, listed in the machine's balls.
    Velkor::BallComponent* Ball(Velkor::PlaneComponent& plane, glm::vec3 position,
                                float size = 0.5f) {
        if (!ballTemplate) ballTemplate = BallTemplate(size);
        engine::GameObject* go = engine::Instantiate(*ballTemplate, &plane.transform());
        go->transform().SetPosition(position);
        auto* ball = go->GetComponent<Velkor::BallComponent>();
        ball->SetPlaneIndex(plane.planeIndex);
        plane.ballsComponents.emplace_back(ball);
        return ball;
    }

    Velkor::PlaneComponent& Plane(int index = 0) {
        auto* plane = engine::GameObject::Create("Plane")->AddComponent<Velkor::PlaneComponent>();
        plane->planeIndex = index;
        return *plane;
    }

    /// A scene object of class T with one check point per zone, at offsets from its centre.
    template <class T = Velkor::SpawningObjectComponent>
    T* SceneObject(const std::string& name, glm::vec3 position,
                   std::vector<std::pair<glm::vec3, glm::vec3>> zones,
                   engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->transform().SetPosition(position);
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* object = go->AddComponent<T>();
        for (const auto& [offset, half] : zones) {
            engine::GameObject* point = engine::GameObject::Create("CheckPoint", &go->transform());
            point->transform().SetLocalPosition(offset);
            object->pointToCheckConnections.emplace_back(&point->transform());
            object->zoneToCheckConnections.push_back(half);
        }
        return object;
    }

    engine::Engine engine{OneStepFrames()};
    std::shared_ptr<Velkor::GameData> level = std::make_shared<Velkor::GameData>();
    Velkor::EventManager* hub = nullptr;
    engine::GameObject* ballTemplate = nullptr;
};
