#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class SceneManager;
}

namespace Velkor {
struct GameData;
}

// The drawing screen of a level as the game scene will have it: the game scene's surface,
// camera and screens, and a Drawing state holding the assembly systems with a pilot, two feet,
// the ball pool, the markers and the detail menu filled from the shipped level sets. Until the
// scene's own table lists these systems, the autoplay test and benchmark play on this one.
namespace AutoplayLevel {

inline constexpr int kBallLayer = 2;  // balls let the drawing ray through to the surface
inline constexpr float kBallSize = 0.5f;

/// The level record of the running level (null before it has started).
std::shared_ptr<Velkor::GameData> Record();

/// Registers the level under `buildIndex`; the data is read now from `assets` (a bad file throws).
void Register(engine::SceneManager& scenes, int buildIndex, const std::filesystem::path& assets);

}  // namespace AutoplayLevel
