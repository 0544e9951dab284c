// The real battle drawn at 1080 x 1920 through SDL's offscreen driver, against the fill-rate
// floor of the renderer (one full-screen quad) in the same run. The bot plays the level up to
// the fight; the fight's opening frames are timed (where anything the driver builds late would
// stall), then its frames once the guns have fired for a while. Every frame is drawn to the end
// and shown, untimed ones too, so no timed frame inherits the drawing queued by others. The quad is
// timed before and after the battle, so a machine that slows down during the run slows both
// alike.
// A ball skin key as third argument dresses the player's hull in it (its pattern is drawn per
// pixel).
//   ./build/release/bench/bench_battle_render [frames] [completedLevelCount] [ballSkin]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/FullScreenQuad.h"
#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Window.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/AutoplayScene.h"
#include "game/scene/GameScene.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kGameScene = 0;
constexpr int kQuadScene = 1;
// Frames of the fight's opening, timed apart: then bullets are in flight, smoke and trails going.
constexpr int kWarmUpFrames = 150;

struct Figures {
    double medianMs = 0.0;
    double worstMs = 0.0;
    engine::RenderStats stats;
};

// Runs `frames` frames untimed, each drawn to the end and shown: no timed frame then waits for
// the drawing of frames before it.
void Run(engine::Engine& e, engine::Window& window, int frames) {
    for (int i = 0; i < frames; ++i) {
        e.Frame();
        glFinish();
        window.Swap();
    }
}

// Times `frames` frames, each drawn to the end (glFinish) and shown.
Figures Time(engine::Engine& e, engine::Window& window, int frames) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        e.Frame();
        glFinish();  // count the drawing itself, not just its submission
        window.Swap();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back(),
            e.Module<engine::RenderModule>().LastFrameStats()};
}

Figures TimeQuad(engine::Engine& e, engine::Window& window, int frames) {
    e.LoadSceneNow(kQuadScene);
    Run(e, window, 30);  // settle: first uploads
    return Time(e, window, frames);
}

// Loads the game scene and lets the bot play until the fight starts; false if it never did.
bool PlayIntoTheFight(engine::Engine& e, engine::Window& window, int completedLevelCount,
                      const std::string& ballSkin) {
    std::string record = "{\"completedLevelCount\":" + std::to_string(completedLevelCount);
    if (!ballSkin.empty())
        record += ",\"Inventory\":[\"" + ballSkin + "\"],\"Equipment\":[\"" + ballSkin + "\",\"\"]";
    engine::Prefs::SetString("saveKey", record + "}");
    e.LoadSceneNow(kGameScene);
    auto bot = std::make_shared<Velkor::AutoplayBot>(Velkor::AutoplayBot::WholeLevels());
    e.Module<engine::InputModule>().SetSource(bot);
    for (int i = 0; i < 4000 && !Velkor::AutoplayScene::Fighting(); ++i) Run(e, window, 1);
    return Velkor::AutoplayScene::Fighting();
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 120;
    const int level = argc > 2 ? std::max(0, std::atoi(argv[2])) : 4;
    const std::string ballSkin = argc > 3 ? argv[3] : "";
    int w = 0, h = 0;
    auto window = bench::OffscreenWindow(kWidth, kHeight, w, h);
    if (!window) return 1;

    engine::Engine e;
    engine::LogCapture log;  // the game's log lines stay out of the figures
    e.InstallModule(std::make_unique<engine::RenderModule>());
    e.Module<engine::ui::UiSystem>().SetScreenSize(w, h);
    e.Module<engine::InputModule>().FeedUi(e.Module<engine::ui::UiEventSystem>());
    Velkor::RegisterGameScene(e.Scenes(), kGameScene, GAME_ASSETS_DIR);
    e.Scenes().Register(kQuadScene, [](engine::Scene&) {
        bench::BuildFullScreenQuad(&engine::GameObject::Create("Quad")->transform());
    });

    std::printf("battle render bench at %dx%d, driver %s, %s, %d frames each\n", w, h,
                engine::Window::DriverName().c_str(),
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)), frames);
    const Figures quadBefore = TimeQuad(e, *window, frames);
    if (!PlayIntoTheFight(e, *window, level, ballSkin)) {
        std::printf("the fight did not start\n");
        return 1;
    }
    const Figures opening = Time(e, *window, kWarmUpFrames);
    if (!Velkor::AutoplayScene::Fighting()) {
        std::printf("the fight was over before timing\n");
        return 1;
    }
    const Figures battle = Time(e, *window, frames);
    const bool stillFighting = Velkor::AutoplayScene::Fighting();
    const Figures quadAfter = TimeQuad(e, *window, frames);

    auto print = [](const char* what, const Figures& f) {
        std::printf("%-26s median %7.2f ms, worst %7.2f ms, %d draws, %lld triangles\n", what,
                    f.medianMs, f.worstMs, f.stats.drawCalls, f.stats.triangles);
    };
    print("full-screen quad, before:", quadBefore);
    print("the fight's opening:", opening);
    print("the battle:", battle);
    print("full-screen quad, after:", quadAfter);
    const double quad = (quadBefore.medianMs + quadAfter.medianMs) / 2.0;
    std::printf("ratio (median battle / median quad): %.2f%s\n", battle.medianMs / quad,
                stillFighting ? "" : " (the match ended while timed)");
    std::printf("worst frame of the fight / median battle frame: %.2f\n",
                std::max(opening.worstMs, battle.worstMs) / battle.medianMs);
    return 0;
}
