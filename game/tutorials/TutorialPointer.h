#pragma once

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace Velkor {

/// Puts the tutorials' hand pointer over a point of the scene, kept whole on the screen.
class TutorialPointer {
public:
    /// Screen point (pixels) for a pointer of `size` pixels aiming at `projected` (a world point
    /// seen through a camera, `behind` when it lies behind it) on a screen of `screen` pixels:
    /// a point behind the camera goes to the far edge, then the pointer is held inside the screen
    /// by half its size.
    static glm::vec2 Inside(glm::vec2 projected, bool behind, glm::vec2 size, glm::vec2 screen);
    /// The same for `world` seen through `camera`, on the current screen.
    static glm::vec2 Aim(const engine::Camera& camera, glm::vec3 world, glm::vec2 size);
    /// The image's size on screen, in pixels.
    static glm::vec2 PixelSize(engine::ui::Image& image);
    /// Moves `pointer` over `world` as seen through `camera`.
    static void Place(engine::ui::Image& pointer, const engine::Camera& camera, glm::vec3 world);
};

}  // namespace Velkor
