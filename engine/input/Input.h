#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Touch.h"

namespace engine {

/// The current engine's pointer and touches, as game code reads them. Pixels, origin at the
/// bottom-left corner of the screen, +y up. Button 0 is the primary pointer (first finger or left
/// mouse button); other buttons are never pressed.
class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Last known position of the primary pointer.
    static glm::vec2 MousePosition();
    static int TouchCount();
    /// Finger `index` (0 .. TouchCount()-1) in the order they went down.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
};

}  // namespace engine
