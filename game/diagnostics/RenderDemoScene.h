#pragma once

namespace engine {
class SceneManager;
}

namespace Velkor {

/// Registers under `buildIndex` a test scene for the renderer: a few lit balls in a row (one
/// outlined), a box, a ground, a looping particle burst, an emitter drawing a trail on a circle
/// and a line, under a UI overlay (a title, a second camera's picture, a button that fires the
/// burst).
void RegisterRenderDemoScene(engine::SceneManager& scenes, int buildIndex);

}  // namespace Velkor
