// Start-up and reload of the game scene, headless:
// - the first build of the scene in a new engine (assets read, pictures drawn, the level built)
//   up to its first frame;
// - a level reload: the scene torn down and built again in the same engine, up to its first
//   frame, as after every level.

#include <benchmark/benchmark.h>

#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/scene/GameScene.h"

namespace {

void SetUp(engine::Engine& engine) {
    engine::Screen::SetSize(540, 960);
    engine.Module<engine::ui::UiSystem>().SetScreenSize(540, 960);
    engine.Module<engine::InputModule>().FeedUi(engine.Module<engine::ui::UiEventSystem>());
    engine::Prefs::SetString("saveKey", "{\"completedLevelCount\":3}");
    Velkor::RegisterGameScene(engine.Scenes(), 0, GAME_ASSETS_DIR);
}

void BM_FirstBuildOfTheGameScene(benchmark::State& state) {
    engine::LogCapture log;
    for (auto _ : state) {
        engine::Engine engine;
        SetUp(engine);
        engine.LoadSceneNow(0);
        engine.Frame();
    }
}
BENCHMARK(BM_FirstBuildOfTheGameScene)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LevelReload(benchmark::State& state) {
    engine::LogCapture log;
    engine::Engine engine;
    SetUp(engine);
    engine.LoadSceneNow(0);
    engine.RunFrames(2);
    for (auto _ : state) {
        engine.LoadSceneNow(0);
        engine.Frame();
    }
}
BENCHMARK(BM_LevelReload)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
