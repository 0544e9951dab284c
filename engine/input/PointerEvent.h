#pragma once

#include <glm/glm.hpp>

namespace engine {

/// One change of one finger (or of the mouse, which is finger 0). Positions are in pixels with
/// the origin at the bottom-left corner of the screen, +y upwards. Hover and Leave come from a
/// mouse only: it moved with no button held, or it left the window.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel, Hover, Leave };
    Kind kind = Kind::Move;
    int fingerId = 0;
    glm::vec2 position{0.0f};
    bool mouse = false;  // from a mouse rather than a finger
};

}  // namespace engine
