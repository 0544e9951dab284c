#pragma once

#include <glm/glm.hpp>

namespace engine {

/// One change of one finger (or of the mouse, which is finger 0). Positions are in pixels with
/// the origin at the bottom-left corner of the screen, +y upwards.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Move;
    int fingerId = 0;
    glm::vec2 position{0.0f};
};

}  // namespace engine
