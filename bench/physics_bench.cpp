// Welded hull benchmark: an L-shaped hull of 60 balls (radius 0.5, 0.6 apart, every pair closer
// than 1.15 welded by a pair of fixed joints, as the game welds) dropped onto the ground from
// several heights and angles. Prints, per physics configuration, the worst change of any pairwise
// distance over 10 simulated seconds and the cost of one physics step (engine frame of 0.02 s).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Api.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

struct Drop {
    float height;
    float angleDegrees;
};

struct Result {
    float worstDrift = 0.0f;
    double meanAwakeMicros = 0.0;  // mean cost of the steps while the hull was awake
    double meanMicros = 0.0;       // mean cost over all 500 steps
    double maxMicros = 0.0;
    float restingY = 0.0f;      // lowest ball centre at the end: about 0.5 once landed
    float asleepAfter = -1.0f;  // seconds until the hull slept, -1 if it never did
};

std::vector<glm::vec2> HullLayout() {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < 40; ++i) pts.emplace_back(0.6f * static_cast<float>(i), 0.0f);
    for (int i = 1; i <= 20; ++i) pts.emplace_back(0.0f, 0.6f * static_cast<float>(i));
    return pts;
}

Result RunDrop(const engine::PhysicsSettings& settings, const Drop& drop) {
    engine::EngineConfig config;
    config.frameDelta = 0.02;  // one physics step per frame
    engine::Engine e(config);
    auto& world = e.Module<engine::PhysicsWorld>();
    world.SetSettings(settings);

    auto* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0.0f, -1.0f, 0.0f});
    ground->AddComponent<engine::BoxCollider>(glm::vec3(400.0f, 2.0f, 1.0f));

    auto* hull = engine::GameObject::Create("Hull");
    hull->transform().SetPosition({-10.0f, drop.height, 0.0f});
    hull->transform().SetEulerAngles({0.0f, 0.0f, drop.angleDegrees});
    std::vector<engine::Rigidbody*> balls;
    for (const glm::vec2& p : HullLayout()) {
        auto* ball = engine::GameObject::Create("Ball", &hull->transform());
        ball->transform().SetLocalPosition({p.x, p.y, 0.0f});
        ball->AddComponent<engine::SphereCollider>(0.5f);
        balls.push_back(ball->AddComponent<engine::Rigidbody>());
    }
    // Lift the hull so its lowest ball starts `height` above the ground, whatever the angle.
    float lowest = 1e9f;
    for (auto* b : balls) lowest = std::min(lowest, b->transform().Position().y);
    hull->transform().Translate({0.0f, drop.height + 0.5f - lowest, 0.0f});
    const size_t n = balls.size();
    std::vector<float> start(n * n);
    auto pos = [&](size_t i) { return balls[i]->transform().Position(); };
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            start[i * n + j] = glm::distance(pos(i), pos(j));
            if (start[i * n + j] < 1.15f) {
                balls[i]->gameObject()->AddComponent<engine::FixedJoint>(balls[j]);
                balls[j]->gameObject()->AddComponent<engine::FixedJoint>(balls[i]);
            }
        }
    }

    Result r;
    double total = 0.0, awakeTotal = 0.0;
    int awakeSteps = 0;
    constexpr int kSteps = 500;  // 10 s
    for (int step = 0; step < kSteps; ++step) {
        const bool awake = !balls[0]->IsSleeping();
        const auto t0 = std::chrono::steady_clock::now();
        e.Frame();
        const auto t1 = std::chrono::steady_clock::now();
        const double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
        total += us;
        r.maxMicros = std::max(r.maxMicros, us);
        if (awake) {
            awakeTotal += us;
            ++awakeSteps;
        } else if (r.asleepAfter < 0.0f) {
            r.asleepAfter = 0.02f * static_cast<float>(step);
        }
        for (size_t i = 0; i < n; ++i) {
            for (size_t j = i + 1; j < n; ++j) {
                const float d = glm::distance(pos(i), pos(j));
                r.worstDrift = std::max(r.worstDrift, std::fabs(d - start[i * n + j]));
            }
        }
    }
    r.restingY = 1e9f;
    for (size_t i = 0; i < n; ++i) r.restingY = std::min(r.restingY, pos(i).y);
    r.meanMicros = total / kSteps;
    r.meanAwakeMicros = awakeSteps ? awakeTotal / awakeSteps : 0.0;
    return r;
}

void Report(const char* name, const engine::PhysicsSettings& s) {
    const Drop drops[] = {{2.0f, 0.0f},   {5.0f, 15.0f},  {10.0f, -30.0f},
                          {20.0f, 45.0f}, {10.0f, 90.0f}, {5.0f, 180.0f}};
    Result worst;
    for (const Drop& d : drops) {
        const Result r = RunDrop(s, d);
        std::printf(
            "  %-28s drop h=%4.1f angle=%6.1f: drift %.6f, step %.1f us awake, %.1f us mean, "
            "%.1f us max, lowest ball y %.3f, asleep after %.2f s\n",
            name, d.height, d.angleDegrees, r.worstDrift, r.meanAwakeMicros, r.meanMicros,
            r.maxMicros, r.restingY, r.asleepAfter);
        worst.worstDrift = std::max(worst.worstDrift, r.worstDrift);
        worst.meanAwakeMicros = std::max(worst.meanAwakeMicros, r.meanAwakeMicros);
        worst.maxMicros = std::max(worst.maxMicros, r.maxMicros);
    }
    std::printf("%-30s worst drift %.6f (limit 0.1), worst mean awake step %.1f us (limit 300)\n\n",
                name, worst.worstDrift, worst.meanAwakeMicros);
}

}  // namespace

int main() {
    engine::PhysicsSettings defaults;
    Report("defaults", defaults);
    engine::PhysicsSettings twoSteps;
    twoSteps.subSteps = 2;
    Report("2 sub-steps", twoSteps);
    return 0;
}
