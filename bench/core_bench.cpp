// Cost of the engine core's frame dispatch, of copying template trees (the copies wake, so
// their bodies and colliders are made in the physics world too) and of component lookups.
#include <benchmark/benchmark.h>

#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0.0f;
    void Update() override { angle += engine::Time::DeltaTime(); }
};

struct Mover : engine::Component {
    float x = 0.0f;
    void Update() override { x += 0.5f; }
};

void BM_FrameDispatch1000ObjectsTwoComponents(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Obj");
        go->AddComponent<Spinner>();
        go->AddComponent<Mover>();
    }
    engine.Frame();
    for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_FrameDispatch1000ObjectsTwoComponents);

// What a ball of a hull carries: a body, a circle collider, a renderer and two behaviours.
struct Ball : engine::Component {
    int hitPoints = 3, planeIndex = 0;
    engine::Ref<engine::GameObject> hull;
    std::vector<engine::Ref<engine::GameObject>> neighbours;
};
struct Blink : engine::Component {
    float period = 0.3f;
    void Update() override {}
};

engine::GameObject* BuildHullTemplate(int balls) {
    engine::GameObject* root = engine::Resources::CreateTemplate("Pooling/Hull");
    std::vector<engine::GameObject*> made;
    auto mesh = engine::Mesh::CreateSphere();
    auto material = std::make_shared<engine::Material>();
    for (int i = 0; i < balls - 1; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Ball", &root->transform());
        go->transform().SetLocalPosition({0.6f * static_cast<float>(i), 0.0f, 0.0f});
        go->AddComponent<engine::Rigidbody>();
        go->AddComponent<engine::SphereCollider>(0.5f);
        go->AddComponent<engine::MeshRenderer>(mesh, material);
        Ball* ball = go->AddComponent<Ball>();
        ball->hull = root;
        if (!made.empty()) ball->neighbours.push_back(made.back());
        go->AddComponent<Blink>();
        made.push_back(go);
    }
    return root;
}

void BM_CopyTemplateTree60Objects(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject* hull = BuildHullTemplate(60);
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(*hull);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        engine::DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyTemplateTree60Objects);

// The destroy step alone, without frames in between: its cost must not grow with the iterations.
void BM_DestroyCopiedTree60Objects(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject* hull = BuildHullTemplate(60);
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* copy = engine::Instantiate(*hull);
        state.ResumeTiming();
        engine::DestroyImmediate(copy);
    }
}
BENCHMARK(BM_DestroyCopiedTree60Objects);

// Lookups through a UI-like tree: 60 objects of five components each, searched for an
// interface only the last object has (arg 0), or for a base class every object has (arg 1).
struct IPressable {
    virtual ~IPressable() = default;
    virtual void Press() = 0;
};
struct Widget : engine::Component {};
struct Frame : Widget {};
struct Icon : Widget {};
struct Caption : engine::Component {};
struct PressArea : Widget, IPressable {
    int presses = 0;
    void Press() override { ++presses; }
};

engine::GameObject* BuildWidgetTree(int objects) {
    engine::GameObject* root = engine::GameObject::Create("Screen");
    engine::Transform* parent = &root->transform();
    for (int i = 0; i < objects; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Widget", parent);
        go->AddComponent<Frame>();
        go->AddComponent<Icon>();
        go->AddComponent<Caption>();
        go->AddComponent<Blink>();
        if (i == objects - 1) {
            go->AddComponent<PressArea>();
        } else {
            go->AddComponent<Spinner>();
        }
        if (i % 6 == 5)
            parent = &root->transform();  // rows of six, like a grid of slots
        else
            parent = &go->transform();
    }
    return root;
}

void BM_LookupInChildren60Objects(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject* root = BuildWidgetTree(60);
    for (auto _ : state) {
        if (state.range(0) == 0) {
            benchmark::DoNotOptimize(root->GetComponentInChildren<IPressable>());
        } else {
            benchmark::DoNotOptimize(root->GetComponentsInChildren<Widget>());
        }
    }
}
BENCHMARK(BM_LookupInChildren60Objects)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
