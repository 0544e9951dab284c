#pragma once

// A small headless fight: the hull fixture's hub, level record and balls, plus guns, pilots, the
// bullet template and a stand-in for the state change to Result.

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/TrailRenderer.h"
#include "game/assembly/GunItemComponent.h"
#include "game/battle/BulletComponent.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/GameState.h"
#include "game/machine/CharacterComponent.h"
#include "game/machine/HitBoxComponent.h"
#include "tests/assembly/AssemblyFixture.h"

class BattleTest : public AssemblyTest {
protected:
    static constexpr int kHitBoxLayer = 10;
    static constexpr int kGroundLayer = 11;

    BattleTest() {
        engine.Module<engine::PhysicsWorld>();
        // The state machine's part of a change: the requested state becomes the current one.
        previousState = Velkor::Bootstrap::currentState;
        Enter(Velkor::EGamestate::Game);
        Velkor::Bootstrap::OnStateChangedEvent.Add(
            [this](Velkor::EGamestate state) { Enter(state); }, this);
    }
    ~BattleTest() override {
        Velkor::Bootstrap::OnStateChangedEvent.RemoveOwner(this);
        Velkor::Bootstrap::currentState = previousState;
    }

    void Enter(Velkor::EGamestate state) {
        states.push_back(state);
        Velkor::Bootstrap::currentState = std::make_shared<Velkor::GameState>(
            state, false, std::vector<Velkor::EGamestate>{}, std::vector<engine::Component*>{});
    }

    /// A gun on its own object at `position`, firing along +x (`direction` -1: along -x), listed
    /// on `plane`.
    Velkor::GunItemComponent* Gun(Velkor::PlaneComponent& plane, glm::vec3 position,
                                  float direction = 1.0f) {
        engine::GameObject* go = engine::GameObject::Create("Gun", &plane.transform());
        go->transform().SetPosition(position);
        auto* gun = go->AddComponent<Velkor::GunItemComponent>();
        gun->direction = direction;
        plane.Add(gun);
        return gun;
    }

    /// The bullet template: a small trigger with a trail, sensing hit boxes and balls.
    engine::GameObject* BulletTemplate() {
        engine::GameObject* go = engine::Resources::CreateTemplate("Test/Bullet");
        auto* collider = go->AddComponent<engine::SphereCollider>(0.1f);
        collider->SetIsTrigger(true);
        auto* bullet = go->AddComponent<Velkor::BulletComponent>();
        bullet->collider = collider;
        bullet->meshRenderer = go->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateBox());
        bullet->trailRenderer = go->AddComponent<engine::TrailRenderer>();
        bullet->hitBoxLayer = 1 << kHitBoxLayer;
        bullet->ballLayer = 1 << kBallLayer;
        bullet->minSpeed = bullet->maxSpeed = 20.0f;
        return go;
    }

    /// A pilot of machine `plane` at `position`, its trigger capsule on the hit-box layer.
    Velkor::CharacterComponent* Pilot(Velkor::PlaneComponent& plane, glm::vec3 position,
                                      bool falls = false) {
        engine::GameObject* go = engine::GameObject::Create("Pilot", &plane.transform());
        go->SetLayer(kHitBoxLayer);
        go->transform().SetPosition(position);
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(falls);
        body->SetIsKinematic(!falls);
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->SetIsTrigger(true);
        // One ragdoll bone under the animated model; the pilot wakes once it is whole.
        engine::GameObject* model = engine::GameObject::Create("Model", &go->transform());
        auto* animator = model->AddComponent<engine::Animator>();
        engine::GameObject::Create("Bone", &model->transform())
            ->AddComponent<engine::Rigidbody>()
            ->SetUseGravity(false);
        go->SetActive(false);
        auto* pilot = go->AddComponent<Velkor::CharacterComponent>();
        pilot->planeIndex = plane.planeIndex;
        pilot->SetCollider(capsule);
        pilot->SetAnimator(animator);
        auto* hitBox = go->AddComponent<Velkor::HitBoxComponent>();
        hitBox->characterComponent = pilot;
        hitBox->ballLayer = 1 << kBallLayer;
        hitBox->groundLayer = 1 << kGroundLayer;
        plane.characterComponent = pilot;
        go->SetActive(true);
        return pilot;
    }

    /// A machine with its pilot, made the player's (index 0) or the enemy of slot index - 1.
    Velkor::PlaneComponent& Machine(int index, glm::vec3 pilotAt) {
        Velkor::PlaneComponent& plane = Plane(index);
        Pilot(plane, pilotAt);
        if (index == 0) {
            level->playerPlane = &plane;
        } else {
            level->enemiesPlanes().resize(static_cast<size_t>(index));
            level->enemiesPlanes()[static_cast<size_t>(index - 1)] = &plane;
        }
        return plane;
    }

    /// Runs `system`'s OnUpdate every frame, as its state would.
    template <class T>
    void Drive(T& system) {
        struct Driver : engine::Component {
            void Update() override { system->OnUpdate(); }
            T* system = nullptr;
        };
        system.gameObject()->template AddComponent<Driver>()->system = &system;
    }

    std::vector<Velkor::EGamestate> states;  // entered, in order

private:
    std::shared_ptr<Velkor::GameState> previousState;
};
