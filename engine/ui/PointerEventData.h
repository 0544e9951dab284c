#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {

/// What the event system knows about one pointer (the mouse or one finger) while it is tracked.
/// Handlers receive it by reference; it is valid for the call only (copy what you keep).
struct PointerEventData {
    int pointerId = -1;             // -1 the mouse, 0 and up fingers
    glm::vec2 position{0.0f};       // now, pixels, origin bottom-left
    glm::vec2 delta{0.0f};          // since the previous frame
    glm::vec2 pressPosition{0.0f};  // where the current press began
    float clickTime = 0.0f;         // unscaled time of the last click
    int clickCount = 0;
    bool eligibleForClick = false;  // the press may still become a click
    bool dragging = false;
    bool useDragThreshold = true;     // a handler of the potential drag may switch it off
    Ref<GameObject> pointerEnter;     // the object the pointer is over (the hit graphic's object)
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> rawPointerPress;  // the object under the pointer at the press
    Ref<GameObject> pointerDrag;      // the object that takes the drag
    Ref<GameObject> pointerCurrentRaycast;  // the topmost hit now
    Ref<GameObject> pointerPressRaycast;    // the topmost hit at the press

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine::ui
