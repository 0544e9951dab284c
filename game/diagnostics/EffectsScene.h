#pragma once

#include <filesystem>

namespace engine {
class SceneManager;
}

namespace Velkor {

/// Registers under `buildIndex` a small stage built in code that shows the pooled effects: a
/// camera, a light, the ground, the hub, the effect pool fed from the effect files of
/// `effectsFolder`, and a stand per effect kind where that effect plays in turn. The files are
/// read now, once; a bad one throws the AssetError that names it.
void RegisterEffectsScene(engine::SceneManager& scenes, int buildIndex,
                          const std::filesystem::path& effectsFolder);

}  // namespace Velkor
