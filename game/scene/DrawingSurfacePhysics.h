#pragma once

#include "engine/core/GameObject.h"

namespace Velkor {

/// The drawing surface's collider, kept apart from its look: the engine's physics and render
/// headers each declare their own engine::Ray and cannot meet in one source file yet.
class DrawingSurfacePhysics {
public:
    /// Gives `surface` a trigger box over its scaled unit cube on `layer`, and makes that layer
    /// touch no other: the drawing's rays find the surface, the balls pass through it.
    static void AddCollider(engine::GameObject& surface, int layer);
};

}  // namespace Velkor
