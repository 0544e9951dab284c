// The fight's shooting: two 50-ball hulls facing each other, ten guns firing fast enough to keep
// the ring of 50 bullets full, the bullets moved each frame and sensed by their triggers.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Api.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/assembly/GunItemComponent.h"
#include "game/battle/BulletComponent.h"
#include "game/battle/ShootingSystem.h"
#include "game/framework/EventManager.h"
#include "game/framework/GameData.h"
#include "game/machine/BallComponent.h"
#include "game/machine/PlaneComponent.h"

namespace {

// A layer index, not a mask: the balls take 9 itself, while the bullets get it shifted into a bit.
constexpr int kBallLayer = 9;

engine::EngineConfig OneStepFrames() {
    engine::EngineConfig config;
    config.frameDelta = 0.02;  // one physics step per frame
    return config;
}

// `facing` is the sign of the x direction pointing away from the opponent: the balls stack
// outwards from `x` along it, while the guns sit on the other side and shoot against it. With x =
// -7 and facing = -1 the ball columns run from -7 to -9, the guns stand at -6.4 and their
// direction is +1.
Velkor::PlaneComponent* Hull(int planeIndex, float x, float facing) {
    auto* plane = engine::GameObject::Create("Hull")->AddComponent<Velkor::PlaneComponent>();
    plane->planeIndex = planeIndex;
    for (int i = 0; i < 50; ++i) {
        auto* ball = engine::GameObject::Create("Ball", &plane->transform());
        ball->SetLayer(kBallLayer);
        // Five columns by ten rows, 0.5 apart: ball 49 lands in column 4, row 9, so y runs from
        // -2.5 to 2.0.
        ball->transform().SetPosition({x + 0.5f * static_cast<float>(i % 5) * facing,
                                       0.5f * static_cast<float>(i / 5) - 2.5f, 0.0f});
        ball->AddComponent<engine::SphereCollider>(0.25f);
        // No joints hold this grid together, so the bodies are kinematic to keep gravity and
        // contacts from pulling it apart.
        ball->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* component = ball->AddComponent<Velkor::BallComponent>();
        component->SetPlaneIndex(planeIndex);
        plane->ballsComponents.emplace_back(component);
    }
    for (int g = 0; g < 5; ++g) {
        auto* go = engine::GameObject::Create("Gun", &plane->transform());
        go->transform().SetPosition({x - 0.6f * facing, static_cast<float>(g) - 2.0f, 0.0f});
        auto* gun = go->AddComponent<Velkor::GunItemComponent>();
        gun->direction = -facing;
        // At 0.02 s a frame these bounds span 2.5 to 5 frames.
        gun->minTimeForRechanger = 0.05f;
        gun->maxTimeForRechanger = 0.1f;
        plane->Add(gun);
    }
    return plane;
}

engine::GameObject* BulletTemplate() {
    engine::GameObject* go = engine::Resources::CreateTemplate("Bench/Bullet");
    auto* collider = go->AddComponent<engine::SphereCollider>(0.12f);
    collider->SetIsTrigger(true);
    auto* bullet = go->AddComponent<Velkor::BulletComponent>();
    bullet->collider = collider;
    bullet->meshRenderer = go->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateSphere());
    bullet->trailRenderer = go->AddComponent<engine::TrailRenderer>();
    // A bit mask, unlike the index given to SetLayer: 1 << 9 is 512.
    bullet->ballLayer = 1 << kBallLayer;
    return go;
}

// Passes the engine's per-frame Update on to the shooting system. `system` is used without a null
// check, so it must be set before the first frame runs.
struct Driver : engine::Component {
    void Update() override { system->OnUpdate(); }
    Velkor::ShootingSystem* system = nullptr;
};

// `firing` false: the same world with the guns never ready, for the share of the bullets.
void Run(benchmark::State& state, bool firing) {
    engine::Engine e(OneStepFrames());
    e.Module<engine::PhysicsWorld>();
    auto* hub = engine::GameObject::Create("Hub")->AddComponent<Velkor::EventManager>();
    hub->playerBallHP = hub->botBallHP = 1 << 30;  // the hulls last the whole run
    auto level = std::make_shared<Velkor::GameData>();
    level->playerPlane = Hull(0, -7.0f, -1.0f);
    level->SetEnemiesPlanes({Hull(1, 7.0f, 1.0f)});
    auto* shooting = engine::GameObject::Create("Shooting")->AddComponent<Velkor::ShootingSystem>();
    shooting->CollectSlots().Offer(level);
    shooting->bulletPrefab = BulletTemplate();
    shooting->OnInit();
    // Only the wait differs between the two runs; hulls, guns and driver are built alike, so their
    // times can be compared.
    if (!firing) {
        for (const auto* plane : {level->playerPlane.get(), level->enemiesPlanes()[0].get()}) {
            for (auto* gun : plane->Details<Velkor::GunItemComponent>()) gun->newWaitTime = 1.0e9f;
        }
    }
    shooting->gameObject()->AddComponent<Driver>()->system = shooting;
    // 100 untimed frames, 2 s of game time, so that the timed loop starts with shooting under way
    // rather than from an empty scene.
    for (int i = 0; i < 100; ++i) e.Frame();
    for (auto _ : state) e.Frame();
    int flying = 0;
    // Adds 1 for each bullet whose object is active, so the counter is a snapshot after the last
    // frame, not an average.
    for (const auto& bullet : shooting->bulletList) flying += bullet->gameObject()->ActiveSelf();
    state.counters["bullets"] = flying;
}

void BM_ShootingFrame(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_ShootingFrame)->Unit(benchmark::kMicrosecond);

void BM_ShootingFrameNoShots(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_ShootingFrameNoShots)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
