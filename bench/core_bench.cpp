// Cost of the engine core's frame dispatch and of copying template trees.
#include <benchmark/benchmark.h>

#include "engine/core/Api.h"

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

// Stand-ins with the data a ball carries: body, collider, renderer and two behaviours.
struct Body : engine::Component {
    float mass = 1.0f, drag = 0.0f;
    glm::vec3 velocity{0.0f};
    bool kinematic = false, gravity = true;
};
struct Circle : engine::Component {
    float radius = 0.5f;
    glm::vec3 centre{0.0f};
    bool trigger = false;
};
struct Renderer : engine::Component {
    std::string material = "Ball";
    glm::vec4 colour{1.0f};
    std::vector<float> properties = std::vector<float>(8, 0.0f);
};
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
    for (int i = 0; i < balls - 1; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Ball", &root->transform());
        go->transform().SetLocalPosition({0.6f * static_cast<float>(i), 0.0f, 0.0f});
        go->AddComponent<Body>();
        go->AddComponent<Circle>();
        go->AddComponent<Renderer>();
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

}  // namespace

BENCHMARK_MAIN();
