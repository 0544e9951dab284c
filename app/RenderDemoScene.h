#pragma once

namespace engine {
class Scene;
}

namespace app {

/// A test scene for the renderer: a few lit balls in a row (one outlined), a box, a ground,
/// a looping particle burst, an emitter drawing a trail on a circle and a line, under a UI overlay
/// (a title, a second camera's picture, a button that fires the burst).
class RenderDemoScene {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace app
