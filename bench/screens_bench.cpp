// Cost of the drawing screen per frame: building its objects (coin counter, ball slider, board,
// the detail menu with 12 slots, the start button) and writing the UI draw list, or only the
// draw list of a screen already built. `bench_screens --png=<folder>` instead writes every page
// of the UI gallery at 540 x 960 and 1080 x 1920, drawn by the CPU rasterizer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/Api.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRasterizer.h"
#include "engine/ui/UiSystem.h"
#include "game/diagnostics/GallerySamples.h"
#include "game/diagnostics/UiGalleryScene.h"
#include "game/scene/DrawingScreenLayout.h"

namespace {

using engine::ui::UiSystem;

// The drawing screen on its own canvas, open.
engine::GameObject* BuildOpenDrawingScreen() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    const Velkor::Screens::DrawingScreenLayout drawing =
        Velkor::Screens::BuildDrawingScreen(&canvas->transform());
    Velkor::Gallery::AddDrawingSamples(drawing);
    drawing.screen->Open();
    return canvas;
}

void BM_BuildAndDrawDrawingScreen(benchmark::State& state) {
    engine::Engine engine;
    UiSystem& ui = engine.Module<UiSystem>();
    ui.SetScreenSize(1080, 1920);
    engine::DestroyImmediate(BuildOpenDrawingScreen());  // sprites and glyphs made once
    std::size_t quads = 0;
    for (auto _ : state) {
        engine::GameObject* screen = BuildOpenDrawingScreen();
        quads = ui.BuildDrawList().quads.size();
        benchmark::DoNotOptimize(quads);
        engine::DestroyImmediate(screen);
    }
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_BuildAndDrawDrawingScreen)->Unit(benchmark::kMicrosecond);

void BM_DrawListOfDrawingScreen(benchmark::State& state) {
    engine::Engine engine;
    UiSystem& ui = engine.Module<UiSystem>();
    ui.SetScreenSize(1080, 1920);
    BuildOpenDrawingScreen();
    ui.BuildDrawList();
    for (auto _ : state) benchmark::DoNotOptimize(ui.BuildDrawList().quads.size());
}
BENCHMARK(BM_DrawListOfDrawingScreen)->Unit(benchmark::kMicrosecond);

int WritePreviews(const std::string& folder) {
    const char* names[] = {"drawing", "game", "result", "shop", "widgets"};
    for (int page = 0; page < 5; ++page) {
        for (glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
            engine::Engine engine;
            UiSystem& ui = engine.Module<UiSystem>();
            ui.SetScreenSize(size.x, size.y);
            Velkor::RegisterUiGalleryScene(engine.Scenes(), 0,
                                           static_cast<Velkor::EGalleryPage>(page));
            engine.LoadSceneNow(0);
            engine.RunFrames(40);  // opening animations settle
            const std::string path = folder + "/gallery_" + names[page] + "_" +
                                     std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
            if (!engine::ui::UiRasterizer::SavePreview(ui.DrawList(), size.x, size.y, path)) {
                return 1;
            }
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--png=", 6) == 0) return WritePreviews(argv[i] + 6);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
