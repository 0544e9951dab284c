// Frame time of a busy battle-like scene against the fill-rate floor of the renderer (one
// full-screen quad), both at 1080 x 1920 through SDL's offscreen driver, in the same run. The two
// live in one scene and take turns in short batches, so a busy machine slows both alike.
//   ./build/release/bench/bench_render [frames]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "bench/FullScreenQuad.h"
#include "engine/core/Api.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// Moves its object around centre on a circle of radius 0.8 at 3 radians per second, about one turn
// in 2.1 s, so the trail on the same object keeps getting new points. The position comes from
// engine time and phase alone, so no error builds up from frame to frame.
class Circler : public engine::Component {
public:
    glm::vec3 centre{0.0f};
    float phase = 0.0f;
    void Update() override {
        const float a = engine::Time::Seconds() * 3.0f + phase;
        transform().SetPosition(centre + glm::vec3(std::cos(a), std::sin(a), 0.0f) * 0.8f);
    }
};

// Which parts of the battle scene to build (the breakdown rows build one part each).
struct Parts {
    // The order matters to main, which fills these flags by position. Flags left off the end of a
    // braced list keep their default of true, so {false, false, false} still draws the sky.
    bool spheres = true, trails = true, particles = true, sky = true;
};

// Hangs the whole scene below root, so that Measure can switch it with one SetActive. A part that
// is off brings its loop count to zero, while the camera and the light are made in any case.
void BuildBattle(Parts parts, engine::Transform* root) {
    bench::AddCamera(parts.sky ? engine::CameraClear::Sky : engine::CameraClear::SolidColor, root);
    engine::GameObject::Create("sun", root)
        ->AddComponent<engine::Light>()
        ->transform()
        .SetEulerAngles({40, 20, 0});
    // The balls share this one mesh and one material instead of making their own.
    auto sphere = engine::Mesh::CreateSphere();
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Lit);
    material->SetColor({0.9f, 0.8f, 0.3f, 1.0f});
    // 300 balls over the visible area (about 12 x 22 units at this distance).
    for (int i = 0; i < (parts.spheres ? 300 : 0); ++i) {
        auto* go = engine::GameObject::Create("ball", root);
        // Fifteen columns by twenty rows: i = 299 lands in column 14 and row 19, at x = 5.7 and y
        // = 9.95.
        go->transform().SetPosition({-5.5f + static_cast<float>(i % 15) * 0.8f,
                                     -10.0f + static_cast<float>(i / 15) * 1.05f, 0.0f});
        go->transform().SetLocalScale(glm::vec3(0.75f));
        go->AddComponent<engine::MeshRenderer>(sphere, material);
    }
    for (int i = 0; i < (parts.trails ? 50 : 0); ++i) {
        auto* go = engine::GameObject::Create("trail", root);
        auto* c = go->AddComponent<Circler>();
        c->centre = {-5.0f + static_cast<float>(i % 10) * 1.1f,
                     -8.0f + static_cast<float>(i / 10) * 4.0f, -0.5f};
        // A phase of i radians keeps the circles out of step with one another.
        c->phase = static_cast<float>(i);
        auto* t = go->AddComponent<engine::TrailRenderer>();
        // At 0.8 * 3 = 2.4 units per second, half a second of trail is an arc of about 1.2 units,
        // or 24 steps of the minimum vertex distance.
        t->time = 0.5f;
        t->minVertexDistance = 0.05f;
        t->startWidth = 0.2f;
    }
    for (int i = 0; i < (parts.particles ? 5 : 0); ++i) {
        auto* go = engine::GameObject::Create("fx", root);
        go->transform().SetPosition({-4.0f + 2.0f * static_cast<float>(i), 2.0f, -1.0f});
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        // 150 particles a second, living one second on average, come to about 150 alive per system
        // and 750 for the five.
        ps->rateOverTime = 150.0f;
        ps->startLifetime = {0.8f, 1.2f};
        ps->startSize = {0.3f, 0.6f};
        ps->gravityModifier = 0.3f;
        // Seeds 1 to 5 differ between the systems but are the same in every run.
        ps->randomSeed = static_cast<std::uint64_t>(i + 1);
    }
}

struct Figures {
    double medianMs;
    double worstMs;
    engine::RenderStats stats;
};

// Takes the times by value because it sorts them. They must not be empty. For an even count the
// median is the upper of the middle two, such as index 100 of 200 samples.
Figures Summarise(std::vector<double> times, const engine::RenderStats& stats) {
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back(), stats};
}

// Builds scene A and scene B under two roots and times them in alternating batches; B may be
// empty (A alone is timed).
std::pair<Figures, Figures> Measure(engine::Window& window,
                                    const std::function<void(engine::Transform*)>& buildA,
                                    const std::function<void(engine::Transform*)>& buildB,
                                    int frames) {
    engine::Engine e;
    e.InstallModule(std::make_unique<engine::RenderModule>());
    engine::GameObject* roots[2] = {nullptr, nullptr};
    // The builder fills roots by reference, and the loop below uses them, so the scene has to be
    // loaded before the timing starts.
    e.Scenes().Register(0, [&](engine::Scene&) {
        roots[0] = engine::GameObject::Create("A");
        roots[1] = engine::GameObject::Create("B");
        buildA(&roots[0]->transform());
        if (buildB) buildB(&roots[1]->transform());
    });
    e.LoadSceneNow(0);
    auto& renderer = e.Module<engine::RenderModule>();
    std::vector<double> times[2];
    engine::RenderStats stats[2];
    constexpr int kBatch = 10;
    const int sides = buildB ? 2 : 1;
    // The sample count rounds up to whole batches: 25 frames take three rounds and give 30 samples
    // a side.
    for (int round = 0; round * kBatch < frames; ++round) {
        for (int side = 0; side < sides; ++side) {
            roots[side]->SetActive(true);
            roots[1 - side]->SetActive(false);
            // Settle: the first frames after a switch refill trails and particles, upload copies.
            const int settle = round == 0 ? 60 : 2;
            for (int i = 0; i < settle + kBatch; ++i) {
                const auto start = std::chrono::steady_clock::now();
                e.Frame();
                glFinish();  // count the drawing itself, not just its submission
                window.Swap();
                const auto end = std::chrono::steady_clock::now();
                if (i >= settle) {
                    times[side].push_back(
                        std::chrono::duration<double, std::milli>(end - start).count());
                }
            }
            // Taken from the last frame of the batch; the figures of the last round are the ones
            // reported.
            stats[side] = renderer.LastFrameStats();
        }
    }
    // Without a scene B the second result is all zeros and has no meaning; the part rows in main
    // read only the first.
    return {Summarise(times[0], stats[0]), sides == 2 ? Summarise(times[1], stats[1]) : Figures{}};
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and becomes 10. With that minimum, even the halved
    // count of the part rows leaves Summarise one full batch of samples.
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;
    int w = 0, h = 0;
    auto window = bench::OffscreenWindow(kWidth, kHeight, w, h);
    if (!window) return 1;
    std::printf("render bench at %dx%d, driver %s, %s, %s, %d frames each\n", w, h,
                engine::Window::DriverName().c_str(),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)), frames);
    auto print = [](const char* what, const Figures& f) {
        std::printf("%-40s median %7.2f ms, worst %7.2f ms, %d draws, %lld triangles\n", what,
                    f.medianMs, f.worstMs, f.stats.drawCalls, f.stats.triangles);
    };
    const auto [battle, quad] = Measure(
        *window, [](engine::Transform* r) { BuildBattle({}, r); }, bench::BuildFullScreenQuad,
        frames);
    print("full-screen quad:", quad);
    print("300 lit spheres, 50 trails, 5 particles:", battle);
    // Times one part alone in a fresh engine, with half the frames and no scene B to alternate
    // with.
    auto part = [&](Parts parts) {
        return Measure(
                   *window, [parts](engine::Transform* r) { BuildBattle(parts, r); }, {},
                   frames / 2)
            .first;
    };
    // Sky is the last flag and defaults to true, so this row has to spell out all four.
    print("  a solid clear only (no sky):", part({false, false, false, false}));
    print("  sky only:", part({false, false, false}));
    print("  sky and spheres:", part({true, false, false}));
    print("  sky and trails:", part({false, true, false}));
    print("  sky and particles:", part({false, false, true}));
    std::printf("ratio (median scene / median quad): %.2f\n", battle.medianMs / quad.medianMs);
    return 0;
}
