// One frame of the Drawing state once the player has drawn a full hull: 60 balls, every marker
// connected and the detail menu up with its slots. The level is played there by the autoplay bot.
// Headless: the frame's logic, physics and UI layout, without the GL drawing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/AutoplayScene.h"
#include "game/scene/GameScene.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr size_t kHullBalls = 60;  // the whole pool

void StartLevel(engine::Engine& engine, int completedLevelCount) {
    engine::Prefs::SetString(
        "saveKey", "{\"completedLevelCount\":" + std::to_string(completedLevelCount) + "}");
    Velkor::RegisterGameScene(engine.Scenes(), 0, GAME_ASSETS_DIR);
    engine.LoadSceneNow(0);
}

// A stroke round the top of the surface from the right foot: the rest of the pool.
void DrawTheRestOfThePool(engine::Engine& engine) {
    const Velkor::AutoplayScene scene;
    auto script = std::make_shared<engine::ScriptedInputSource>();
    const glm::vec3 corners[] = {
        {2.5f, -2.0f, 0}, {4.5f, -2.0f, 0}, {4.5f, 3.5f, 0}, {-4.5f, 3.5f, 0}, {-4.5f, -2.0f, 0}};
    std::uint64_t frame = engine.GetClock().FrameCount() + 1;
    script->Press(frame, *scene.ScreenOf(corners[0]));
    for (size_t c = 1; c < std::size(corners); ++c) {
        for (int step = 1; step <= 40; ++step) {
            const float t = static_cast<float>(step) / 40.0f;
            script->Move(++frame, *scene.ScreenOf(glm::mix(corners[c - 1], corners[c], t)));
        }
    }
    script->Release(++frame, *scene.ScreenOf(corners[std::size(corners) - 1]));
    engine.Module<engine::InputModule>().SetSource(script);
    engine.RunFrames(static_cast<int>(frame - engine.GetClock().FrameCount()) + 120);
}

void BM_DrawingStateFrameWithFullHull(benchmark::State& state) {
    engine::Engine engine;
    engine::LogCapture log;
    engine::Screen::SetSize(kWidth, kHeight);
    engine.Module<engine::ui::UiSystem>().SetScreenSize(kWidth, kHeight);
    auto& input = engine.Module<engine::InputModule>();
    input.FeedUi(engine.Module<engine::ui::UiEventSystem>());
    StartLevel(engine, 4);  // a gun, a chainsaw and a top propeller in the menu
    Velkor::AutoplayBot::Settings hullOnly;
    hullOnly.placeDetails = false;
    auto bot = std::make_shared<Velkor::AutoplayBot>(hullOnly);
    input.SetSource(bot);
    for (int i = 0; i < 3000 && !bot->Finished(); ++i) engine.Frame();
    DrawTheRestOfThePool(engine);
    const Velkor::AutoplayScene scene;
    if (bot->GaveUp() || !scene.AllConnected() || scene.Balls().size() != kHullBalls ||
        scene.Slots().empty()) {
        state.SkipWithError("the level did not reach a full hull with the menu up");
        return;
    }
    for (auto _ : state) engine.Frame();
    state.counters["balls"] = static_cast<double>(scene.Balls().size());
    state.counters["slots"] = static_cast<double>(scene.Slots().size());
}
BENCHMARK(BM_DrawingStateFrameWithFullHull)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
