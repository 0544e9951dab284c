#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class SceneManager;
}

namespace Velkor {
struct GameData;
}

// The game scene with the hull's systems added to its Drawing state: a pilot and two feet made
// here, the ball pool, the drawing, the ink and the markers, before the scene's own detail menu.
// Until the scene's table lists the hull's systems, the autoplay test and benchmark play on this.
namespace AutoplayLevel {

/// The level record of the running level (null before it has started).
std::shared_ptr<Velkor::GameData> Record();

/// Registers the level under `buildIndex`; the data is read now from `assets` (a bad file throws).
void Register(engine::SceneManager& scenes, int buildIndex, const std::filesystem::path& assets);

}  // namespace AutoplayLevel
