#pragma once

#include "game/scene/DrawingSurfaceData.h"
#include "game/scene/GameSceneParts.h"

namespace Velkor {

/// Builds the main camera and the drawing surface it frames.
class DrawingSurfaceBuilder {
public:
    /// Sets `parts.camera` and `parts.drawingSurface`.
    static void Build(const DrawingSurfaceData& data, GameSceneParts& parts);
};

}  // namespace Velkor
