// Physics costs as the world grows: the battle-sized world's step, and the per-frame cost of
// destroying balls or copying whole hulls in and out with more and more hulls present.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Api.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int kHullBalls = 50;

engine::EngineConfig OneStepFrames() {
    engine::EngineConfig config;
    config.frameDelta = 0.02;  // one physics step per frame
    return config;
}

// A hull as the game welds one: 10 x 5 balls 0.6 apart, every pair closer than 1.15 welded by a
// pair of fixed joints.
engine::GameObject* BuildHull(engine::GameObject* root, glm::vec3 at, bool gravity) {
    root->transform().SetPosition(at);
    std::vector<engine::Rigidbody*> balls;
    for (int i = 0; i < kHullBalls; ++i) {
        auto* ball = engine::GameObject::Create("Ball", &root->transform());
        ball->transform().SetLocalPosition(
            {0.6f * static_cast<float>(i % 10), 0.6f * static_cast<float>(i / 10), 0.0f});
        ball->AddComponent<engine::SphereCollider>(0.5f);
        auto* rb = ball->AddComponent<engine::Rigidbody>();
        rb->SetUseGravity(gravity);
        balls.push_back(rb);
    }
    for (size_t i = 0; i < balls.size(); ++i) {
        for (size_t j = i + 1; j < balls.size(); ++j) {
            const float d = glm::distance(balls[i]->transform().LocalPosition(),
                                          balls[j]->transform().LocalPosition());
            if (d >= 1.15f) continue;
            balls[i]->gameObject()->AddComponent<engine::FixedJoint>(balls[j]);
            balls[j]->gameObject()->AddComponent<engine::FixedJoint>(balls[i]);
        }
    }
    return root;
}

engine::GameObject* Hull(glm::vec3 at, bool gravity = false) {
    return BuildHull(engine::GameObject::Create("Hull"), at, gravity);
}

// Hulls floating apart without gravity; they fall asleep, as the machines off screen do.
void AddRestingHulls(int count) {
    for (int i = 0; i < count; ++i)
        Hull({12.0f * static_cast<float>(i % 10), 20.0f + 6.0f * static_cast<float>(i / 10), 0.0f});
}

// 5 hulls set spinning, everything awake; returns one body of each hull, to keep it spinning.
std::vector<engine::Rigidbody*> SpinningHulls() {
    std::vector<engine::Rigidbody*> spinners;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* hull = Hull({8.0f * static_cast<float>(i), 0.0f, 0.0f});
        for (auto* rb : hull->GetComponentsInChildren<engine::Rigidbody>()) {
            rb->SetAngularVelocity({0.0f, 0.0f, 0.6f});
        }
        spinners.push_back(
            hull->transform().GetChild(0)->gameObject()->GetComponent<engine::Rigidbody>());
    }
    return spinners;
}

void KeepSpinning(const std::vector<engine::Rigidbody*>& spinners) {
    for (auto* s : spinners) {
        if (s->IsSleeping() || glm::length(s->AngularVelocity()) < 0.3f)
            s->SetAngularVelocity({0, 0, 0.6f});
    }
}

glm::vec3 BulletStart(int i) {
    return {-10.0f - 0.7f * static_cast<float>(i), -1.0f + 0.15f * static_cast<float>(i % 40),
            0.0f};
}

// Runs 50 frames to settle, then times one frame (one physics step) per iteration; `perFrame`
// is the game code's work before each frame.
template <class PerFrame>
void TimeFrames(benchmark::State& state, engine::Engine& e, PerFrame perFrame) {
    for (int i = 0; i < 50; ++i) {
        perFrame();
        e.Frame();
    }
    for (auto _ : state) {
        perFrame();
        e.Frame();
    }
    state.counters["groups"] = static_cast<double>(e.Module<engine::PhysicsWorld>().GroupCount());
}

// 5 spinning hulls and 60 solid bullets (dynamic bodies) bouncing through them, everything
// awake: the cost of one physics step.
void BM_BattleStep(benchmark::State& state) {
    engine::Engine e(OneStepFrames());
    const std::vector<engine::Rigidbody*> spinners = SpinningHulls();
    std::vector<engine::Rigidbody*> bullets;
    for (int i = 0; i < 60; ++i) {
        auto* bullet = engine::GameObject::Create("Bullet");
        bullet->transform().SetPosition(BulletStart(i));
        bullet->AddComponent<engine::SphereCollider>(0.1f);
        auto* rb = bullet->AddComponent<engine::Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetMass(0.05f);
        bullets.push_back(rb);
    }
    TimeFrames(state, e, [&] {
        // A few reads and rare writes, as game code does each frame.
        for (auto* b : bullets) {
            if (b->Position().x > 45.0f || glm::length(b->Velocity()) < 5.0f) {
                const glm::vec3 p = b->Position();
                b->SetPosition({-12.0f, p.y > 4.0f || p.y < -2.0f ? 1.0f : p.y, 0.0f});
                b->SetVelocity({25.0f, 0.0f, 0.0f});
            }
        }
        KeepSpinning(spinners);
    });
}
BENCHMARK(BM_BattleStep)->Unit(benchmark::kMicrosecond);

// The same world with the bullets the game's guns fire: trigger colliders without a body, moved
// by position each frame at 25 units a second, reporting what they pass through.
void BM_BattleStepTriggerBullets(benchmark::State& state) {
    engine::Engine e(OneStepFrames());
    const std::vector<engine::Rigidbody*> spinners = SpinningHulls();
    std::vector<engine::Transform*> bullets;
    for (int i = 0; i < 60; ++i) {
        auto* bullet = engine::GameObject::Create("Bullet");
        bullet->transform().SetPosition(BulletStart(i));
        bullet->AddComponent<engine::SphereCollider>(0.1f)->SetIsTrigger(true);
        bullets.push_back(&bullet->transform());
    }
    TimeFrames(state, e, [&] {
        for (engine::Transform* b : bullets) {
            glm::vec3 p = b->Position() + glm::vec3(25.0f * 0.02f, 0.0f, 0.0f);
            if (p.x > 45.0f) p.x = -12.0f;
            b->SetPosition(p);
        }
        KeepSpinning(spinners);
    });
}
BENCHMARK(BM_BattleStepTriggerBullets)->Unit(benchmark::kMicrosecond);

// One ball of a 50-ball hull destroyed each frame, with other hulls present; the hull is built
// again (untimed) once it is used up.
void BM_DestroyOneBallPerFrame(benchmark::State& state) {
    engine::Engine e(OneStepFrames());
    AddRestingHulls(static_cast<int>(state.range(0)) - 1);
    engine::GameObject* hull = nullptr;
    auto rebuild = [&] {
        if (hull) engine::DestroyImmediate(hull);
        hull = Hull({-20.0f, 0.0f, 0.0f});
        for (int i = 0; i < 40; ++i) e.Frame();  // every hull at rest and asleep
    };
    rebuild();
    for (auto _ : state) {
        if (hull->transform().ChildCount() <= 1) {
            state.PauseTiming();
            rebuild();
            state.ResumeTiming();
        }
        engine::Destroy(
            hull->transform().GetChild(hull->transform().ChildCount() / 2)->gameObject());
        e.Frame();
    }
}
BENCHMARK(BM_DestroyOneBallPerFrame)
    ->Arg(1)
    ->Arg(5)
    ->Arg(20)
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond);

// A 50-ball hull copied in from a template and destroyed again, with other hulls present.
void BM_CopyInAndDestroyHull(benchmark::State& state) {
    engine::Engine e(OneStepFrames());
    AddRestingHulls(static_cast<int>(state.range(0)));
    engine::GameObject* hullTemplate =
        BuildHull(engine::Resources::CreateTemplate("Pooling/Hull"), {0.0f, 0.0f, 0.0f}, true);
    for (int i = 0; i < 40; ++i) e.Frame();
    for (auto _ : state) {
        engine::GameObject* copy =
            engine::Instantiate(*hullTemplate, {-30.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
        benchmark::DoNotOptimize(copy);
        engine::DestroyImmediate(copy);
    }
}
BENCHMARK(BM_CopyInAndDestroyHull)->Arg(0)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

// A frame with hulls asleep on the ground: what each resting hull costs while nothing happens.
void BM_FrameWithHullsAsleepOnTheGround(benchmark::State& state) {
    engine::Engine e(OneStepFrames());
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0.0f, -1.0f, 0.0f});
    ground->AddComponent<engine::BoxCollider>(glm::vec3(2000.0f, 2.0f, 1.0f));
    for (int i = 0; i < state.range(0); ++i)
        Hull({12.0f * static_cast<float>(i), 0.5f, 0.0f}, true);
    for (int i = 0; i < 200; ++i) e.Frame();
    for (auto _ : state) e.Frame();
}
BENCHMARK(BM_FrameWithHullsAsleepOnTheGround)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
