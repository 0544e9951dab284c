#pragma once

namespace engine {
class SceneManager;
}

namespace Velkor {

/// Registers under `buildIndex` a small scene built in code that runs the state pipeline:
/// Loading and Menu at start-up, then Game, Result and a restart of the scene as a won level,
/// printing each entry, exit and state change.
void RegisterPipelineDemoScene(engine::SceneManager& scenes, int buildIndex);

}  // namespace Velkor
