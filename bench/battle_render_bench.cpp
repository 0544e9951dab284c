// The real battle scene at 1080 x 1920 through SDL's offscreen driver against the renderer's
// fill-rate floor (one full-screen quad), in the same run and the same scene: the bot draws and
// fits a hull, the start button is pressed, and once the fight is on and the two-machine shot is
// live, three kinds of frame take turns in short batches:
//   battle - the game's cameras and UI, as a player sees it;
//   quad   - the game's cameras and UI off, one camera drawing one quad over the whole frame;
//   logic  - nothing drawn at all: what the frame's logic, physics and buffer swap cost.
// Every frame runs the fight's logic, so "quad" and "battle" both include "logic"; the ratio is
// given with it and without it.
//   ./build/release/bench/bench_battle_render [frames] [completedLevelCount]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/battle/StartGameSystem.h"
#include "game/framework/Bootstrap.h"
#include "game/scene/GameScene.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kQuadLayer = 30;  // no object of the game lives on it

enum Kind { kBattle, kQuad, kLogic, kKinds };
const char* const kNames[kKinds] = {"battle (game cameras and UI)", "one full-screen quad",
                                    "nothing drawn (logic, swap)"};

// One camera and the quad that exactly covers its view at z = 0.
engine::GameObject* BuildQuad() {
    engine::GameObject* root = engine::GameObject::Create("QuadBench");
    root->transform().SetPosition({0.0f, 0.0f, 500.0f});  // away from the fight
    auto* eye = engine::GameObject::Create("QuadCamera", &root->transform());
    eye->transform().SetLocalPosition({0.0f, 0.0f, -20.0f});
    auto* cam = eye->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClear::SolidColor;
    cam->cullingMask = 1u << kQuadLayer;  // the quad alone, not the fight behind it
    auto* quad = engine::GameObject::Create("Quad", &root->transform());
    quad->SetLayer(kQuadLayer);
    const float h = 2.0f * 20.0f * std::tan(glm::radians(cam->fieldOfView * 0.5f)) * 1.01f;
    quad->transform().SetLocalScale({h * cam->Aspect(), h, 1.0f});
    quad->AddComponent<engine::MeshRenderer>(
        engine::Mesh::CreateQuad(), std::make_shared<engine::Material>(engine::ShaderKind::Unlit));
    root->SetActive(false);
    return root;
}

// The game's cameras that draw (the enemy preview's is off in the fight) and its canvases, on or
// off together.
struct GameView {
    std::vector<engine::Camera*> cameras;
    std::vector<engine::ui::Canvas*> canvases;
    void Show(bool on) const {
        for (engine::Camera* c : cameras) c->SetEnabled(on);
        for (engine::ui::Canvas* c : canvases) c->SetEnabled(on);
    }
};

bool ReachTheFight(engine::Engine& e, int completedLevelCount) {
    engine::Prefs::SetString(
        "saveKey", "{\"completedLevelCount\":" + std::to_string(completedLevelCount) + "}");
    Velkor::RegisterGameScene(e.Scenes(), 0, GAME_ASSETS_DIR);
    e.LoadSceneNow(0);
    auto bot = std::make_shared<Velkor::AutoplayBot>();
    e.Module<engine::InputModule>().SetSource(bot);
    for (int i = 0; i < 4000 && !bot->Finished(); ++i) e.Frame();
    auto* start = Velkor::Bootstrap::GetSystem<Velkor::StartGameSystem>();
    if (bot->GaveUp() || !start) return false;
    start->PrepareForGame();
    e.RunFrames(120);  // the surface has flown off and the two-machine shot is live
    return Velkor::Bootstrap::GetCurrentGamestate() == Velkor::EGamestate::Game;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;
    const int level = argc > 2 ? std::max(0, std::atoi(argv[2])) : 4;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    options.vsync = false;
    auto window = engine::Window::Create(options);
    if (!window) return 1;
    int w = 0, h = 0;
    window->DrawableSize(w, h);
    engine::Screen::SetSize(w, h);

    engine::Engine e;
    engine::LogCapture log;  // the game's own lines stay out of the figures
    e.InstallModule(std::make_unique<engine::RenderModule>());
    e.Module<engine::InputModule>().FeedUi(e.Module<engine::ui::UiEventSystem>());
    e.Module<engine::ui::UiSystem>().SetScreenSize(w, h);
    if (!ReachTheFight(e, level)) {
        std::fprintf(stderr, "the bot did not reach the fight\n");
        return 1;
    }
    GameView game{{}, engine::FindObjectsOfType<engine::ui::Canvas>()};
    for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>())
        if (camera->Enabled()) game.cameras.push_back(camera);
    engine::GameObject* quad = BuildQuad();

    std::printf("battle render bench at %dx%d, level %d, driver %s, %s, %d frames each\n", w, h,
                level + 1, engine::Window::DriverName().c_str(),
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)), frames);
    std::vector<double> times[kKinds];
    engine::RenderStats stats[kKinds];
    auto& renderer = e.Module<engine::RenderModule>();
    constexpr int kBatch = 10;
    for (int round = 0; round * kBatch < frames; ++round) {
        for (int kind = 0; kind < kKinds; ++kind) {
            game.Show(kind == kBattle);
            quad->SetActive(kind == kQuad);
            for (int i = 0; i < 2 + kBatch; ++i) {  // two frames settle after a switch
                const auto start = std::chrono::steady_clock::now();
                e.Frame();
                glFinish();  // count the drawing itself, not just its submission
                window->Swap();
                const auto end = std::chrono::steady_clock::now();
                if (i >= 2)
                    times[kind].push_back(
                        std::chrono::duration<double, std::milli>(end - start).count());
            }
            stats[kind] = renderer.LastFrameStats();
        }
    }
    double median[kKinds];
    for (int kind = 0; kind < kKinds; ++kind) {
        median[kind] = Median(times[kind]);
        std::printf("%-30s median %7.2f ms, worst %7.2f ms, %d draws, %lld triangles\n",
                    kNames[kind], median[kind],
                    *std::max_element(times[kind].begin(), times[kind].end()),
                    stats[kind].drawCalls, stats[kind].triangles);
    }
    std::printf(
        "still in the fight: %s\n",
        Velkor::Bootstrap::GetCurrentGamestate() == Velkor::EGamestate::Game ? "yes" : "no");
    std::printf("ratio battle / quad: %.2f; drawing alone (logic taken off both): %.2f\n",
                median[kBattle] / median[kQuad],
                (median[kBattle] - median[kLogic]) / (median[kQuad] - median[kLogic]));
    return 0;
}
