#pragma once

#include "game/scene/GameSceneParts.h"
#include "game/scene/KeysData.h"

namespace Velkor {

/// Builds the canvas with the UI manager and the shared background, the HUD and the screens of
/// the game (the drawing screen so far), over the 3D scene.
class ScreensBuilder {
public:
    /// Sets `parts.hud` (its key counter with the slots of `keys`) and `parts.drawing`.
    static void Build(const KeysData& keys, GameSceneParts& parts);
};

}  // namespace Velkor
