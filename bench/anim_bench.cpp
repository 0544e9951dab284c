// Cost of stepping tweens and animators, per frame of the simulated clock.
#include <benchmark/benchmark.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Api.h"

namespace {

using engine::GameObject;

// A frame with `n` scale tweens running (each restarts for ever, so the count holds).
void BM_FrameWithScaleTweens(benchmark::State& state) {
    engine::Engine e;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* coin = GameObject::Create("Coin");
        engine::Tween::Scale(coin->transform(), 2.0f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) e.Frame();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithScaleTweens)->Arg(100)->Arg(1000);

// A frame with `n` animators each playing a looping keyframed clip.
void BM_FrameWithAnimators(benchmark::State& state) {
    engine::Engine e;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("Marker");
        auto* animator = go->AddComponent<engine::Animator>();
        animator->AddState("Pulse", engine::AnimationClip(1.0f, true)
                                        .Vector(go->transform(), &engine::Transform::SetLocalScale,
                                                {{0.0f, glm::vec3(1.0f)},
                                                 {0.5f, glm::vec3(1.2f)},
                                                 {1.0f, glm::vec3(1.0f)}}));
    }
    for (auto _ : state) e.Frame();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithAnimators)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
