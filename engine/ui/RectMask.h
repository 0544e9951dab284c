#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

/// Clips the drawing (and the pointer) of everything below its object to the object's rectangle.
/// Nested masks intersect. Rotation is ignored: the clip is the rectangle's screen bounding box.
class RectMask : public Component {
public:
    RectMask() = default;
    RectMask(const RectMask&) = default;
};

}  // namespace engine::ui
