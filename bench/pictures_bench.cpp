// The pictures the game makes in code: the game scene built headless (where nothing is drawn
// until something reads it), then every page of the UI atlas read, as a renderer's first upload
// does, and the other pictures painted in code (the icon, the result faces, the wave). Prints the
// time of each step and one hash of every pixel, so that two builds can be checked to draw the
// same pictures.
//   ./build/release/bench/bench_pictures [completedLevelCount]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/EmojiFaces.h"
#include "game/battle/WaveVFXComponent.h"
#include "game/scene/GameIcon.h"
#include "game/scene/GameScene.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// FNV-1a over bytes, folded into `hash`.
void Fold(std::uint64_t& hash, const std::vector<std::uint8_t>& bytes) {
    for (const std::uint8_t b : bytes) {
        hash ^= b;
        hash *= 1099511628211ull;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int level = argc > 1 ? std::max(0, std::atoi(argv[1])) : 3;
    engine::LogCapture log;
    engine::Engine engine;
    engine::Screen::SetSize(540, 960);
    engine.Module<engine::ui::UiSystem>().SetScreenSize(540, 960);
    engine.Module<engine::InputModule>().FeedUi(engine.Module<engine::ui::UiEventSystem>());
    engine::Prefs::SetString("saveKey", "{\"completedLevelCount\":" + std::to_string(level) + "}");
    Velkor::RegisterGameScene(engine.Scenes(), 0, GAME_ASSETS_DIR);

    auto start = Clock::now();
    engine.LoadSceneNow(0);
    engine.Frame();
    const double built = MsSince(start);

    start = Clock::now();
    const auto& pages = engine::ui::UiAtlas::Shared().Pages();
    for (const auto& page : pages) (void)page->Pixels();
    const double drawn = MsSince(start);
    std::uint64_t atlas = 1469598103934665603ull;
    for (const auto& page : pages) Fold(atlas, page->Pixels());

    start = Clock::now();
    std::vector<std::shared_ptr<engine::Texture2D>> textures = {Velkor::GameIcon::Draw(256)};
    for (const auto& face : Velkor::EmojiFaces::Losing(128)) textures.push_back(face);
    for (const auto& face : Velkor::EmojiFaces::Winning(128)) textures.push_back(face);
    const engine::Color wave(1.0f, 0.8f, 0.4f, 1.0f);
    textures.push_back(Velkor::WaveVFXComponent::Generate(256, 0.6f, 0.0f, 360.0f, wave));
    for (const auto& texture : textures) (void)texture->RawData();
    const double painting = MsSince(start);
    std::uint64_t painted = 1469598103934665603ull;
    for (const auto& texture : textures) Fold(painted, texture->RawData());

    std::printf("scene built and its first frame run in %.1f ms\n", built);
    std::printf("%zu atlas pages read in %.1f ms, hash %016llx\n", pages.size(), drawn,
                static_cast<unsigned long long>(atlas));
    std::printf("icon, faces and wave painted in %.1f ms, hash %016llx\n", painting,
                static_cast<unsigned long long>(painted));
    return 0;
}
