// One frame of the game scene's Drawing state, headless (logic, physics, UI layout; no GL): a
// 60-ball hull drawn from the left foot over the pilot to the right foot, every check point
// marker up and connected, the detail menu open.
#include <benchmark/benchmark.h>

#include "engine/core/Api.h"
#include "game/assembly/BallsPoolSystem.h"
#include "game/assembly/PlaneComponent.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/EventManager.h"
#include "game/scene/GameScene.h"

namespace {

// Takes every ball of the pool and lays them along the two arms of a V through the check points.
void DrawFullHull() {
    auto* pool = Velkor::Bootstrap::GetSystem<Velkor::BallsPoolSystem>();
    Velkor::EventManager* hub = Velkor::EventManager::Instance();
    auto* plane = hub->playerPlaneTransform->gameObject()->GetComponent<Velkor::PlaneComponent>();
    const auto& objects = plane->spawningObjectComponents;
    const glm::vec3 pilot = objects[0]->pointToCheckConnections[0]->Position();
    const glm::vec3 left = objects[1]->pointToCheckConnections[0]->Position();
    const glm::vec3 right = objects[2]->pointToCheckConnections[0]->Position();
    for (int i = 0; engine::GameObject* ball = pool->GetBall(); ++i) {
        const float t = static_cast<float>(i % 30) / 29.0f;
        const glm::vec3 at = i < 30 ? glm::mix(left, pilot, t) : glm::mix(pilot, right, t);
        ball->transform().SetPosition({at.x, at.y, 0.0f});
    }
}

void BM_DrawingStateFrame(benchmark::State& state) {
    engine::EngineConfig config;
    config.frameDelta = 1.0 / 60.0;
    engine::Engine e(config);
    Velkor::RegisterGameScene(e.Scenes(), 0, GAME_ASSETS_DIR);
    e.LoadSceneNow(0);
    e.RunFrames(3);
    DrawFullHull();
    e.RunFrames(3);
    Velkor::EventManager::Instance()->DrawLine();  // every marker connected
    e.RunFrames(120);                              // past the highlight
    for (auto _ : state) e.Frame();
    state.counters["balls"] = static_cast<double>(Velkor::EventManager::Instance()
                                                      ->playerPlaneTransform->gameObject()
                                                      ->GetComponent<Velkor::PlaneComponent>()
                                                      ->ballsComponents.size());
}
BENCHMARK(BM_DrawingStateFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
