/*
 * Builds a small fight scene in memory for tests of the battle systems. The member initialisers
 * start an engine and create the hub and both machines, then the constructor records the machines
 * in the shared level data. A test calls System to create the system it examines, which is offered
 * that same level, and PilotOf to see where a pilot has got to.
 */
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Api.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/EventManager.h"
#include "game/framework/GameData.h"
#include "game/framework/GameSystem.h"
#include "game/machine/BallComponent.h"
#include "game/machine/CharacterComponent.h"
#include "game/machine/PlaneComponent.h"

// A level with the player's machine and the main enemy: each a root with one ball and a pilot
// welded to it both ways, as the start of a fight leaves them.
struct TwoMachinesFixture {
    // Declared first because members are initialised in this order: the game objects created below
    // need a running engine, and it is also the last member destroyed.
    engine::Engine engine{OneStepFrames()};
    std::shared_ptr<Velkor::GameData> level = std::make_shared<Velkor::GameData>();
    Velkor::EventManager* hub =
        engine::GameObject::Create("Hub")->AddComponent<Velkor::EventManager>();
    Velkor::PlaneComponent* player = Machine(0, {0, 0, 0});
    Velkor::PlaneComponent* enemie = Machine(1, {14, 1, 0});

    TwoMachinesFixture() {
        engine.Module<engine::PhysicsWorld>();
        level->playerPlane = player;
        level->SetEnemiesPlanes({engine::Ref<Velkor::PlaneComponent>(enemie)});
    }

    static engine::EngineConfig OneStepFrames() {
        engine::EngineConfig c;
        // A frame lasts 0.02 seconds, so fifty frames make one second of play.
        c.frameDelta = 0.02;
        return c;
    }

    static Velkor::PlaneComponent* Machine(int planeIndex, glm::vec3 at) {
        engine::GameObject* root = engine::GameObject::Create("Plane");
        root->transform().SetPosition(at);
        auto* plane = root->AddComponent<Velkor::PlaneComponent>();
        plane->planeIndex = planeIndex;
        engine::GameObject* ball = engine::GameObject::Create("Ball", &root->transform());
        // Local to the root: the enemy's root at (14, 1, 0) puts its ball at (14, 0, 0).
        ball->transform().SetLocalPosition({0, -1, 0});
        auto* ballBody = ball->AddComponent<engine::Rigidbody>();
        plane->ballsComponents.emplace_back(ball->AddComponent<Velkor::BallComponent>());
        engine::GameObject* pilot = engine::GameObject::Create("Pilot", &root->transform());
        auto* pilotBody = pilot->AddComponent<engine::Rigidbody>();
        pilotBody->SetIsKinematic(true);
        // Each joint takes the other object's body, so both bodies must exist before the first
        // joint is added.
        pilot->AddComponent<engine::FixedJoint>(ballBody);
        ball->AddComponent<engine::FixedJoint>(pilotBody);
        plane->characterComponent = pilot->AddComponent<Velkor::CharacterComponent>();
        plane->characterComponent->planeIndex = planeIndex;
        return plane;
    }

    // Every call creates a new object with a new T, so keep the returned pointer to go on using
    // the same system.
    template <class T>
    T* System() {
        auto* system = engine::GameObject::Create("System")->AddComponent<T>();
        system->CollectSlots().Offer(level);
        return system;
    }

    static engine::Transform& PilotOf(Velkor::PlaneComponent* plane) {
        return plane->characterComponent->transform();
    }
};
