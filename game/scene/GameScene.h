#pragma once

#include <filesystem>

namespace engine {
class SceneManager;
}

namespace Velkor {

/// Registers under `buildIndex` the one scene of the game, reloaded for every level. Its data is
/// read now, once, from `assetsFolder` (a bad file throws the AssetError naming the file and the
/// field); each load builds the environment, the drawing surface and its camera, the machines'
/// holders, the screens, the state table, the installers and the start-up object.
void RegisterGameScene(engine::SceneManager& scenes, int buildIndex,
                       const std::filesystem::path& assetsFolder);

}  // namespace Velkor
