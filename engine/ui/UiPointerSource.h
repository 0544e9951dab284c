#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine::ui {

/// One pointer as the input layer reports it for one frame.
struct UiPointer {
    int id = -1;               // -1 the mouse, 0 and up fingers
    glm::vec2 position{0.0f};  // pixels, origin bottom-left
    bool held = false;         // button or finger down now
    bool pressed = false;      // went down during this frame
    bool released = false;     // went up during this frame
    bool touch = false;        // a finger: forgotten after its release frame
};

/// Where UiEventSystem reads pointers: once per frame, at its BeginFrame.
class IUiPointerSource {
public:
    virtual ~IUiPointerSource() = default;
    /// Fills `out` with this frame's pointers; the mouse stays listed while it hovers, a finger is
    /// listed from its press frame to its release frame.
    virtual void ReadPointers(std::vector<UiPointer>& out) = 0;
};

}  // namespace engine::ui
