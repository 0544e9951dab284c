#pragma once

#include "game/scene/GameSceneParts.h"

namespace Velkor {

/// Builds the canvas with the UI manager and the shared background, and the screens of the game
/// (the drawing screen so far), over the 3D scene.
class ScreensBuilder {
public:
    /// Sets `parts.drawing`.
    static void Build(GameSceneParts& parts);
};

}  // namespace Velkor
