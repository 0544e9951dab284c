#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/input/InputSource.h"
#include "engine/input/Touch.h"
#include "engine/ui/UiPointerSource.h"

namespace engine {

namespace ui {
class UiEventSystem;
}

/// The primary pointer in the current frame: the first finger down, or the left mouse button.
/// Positions are in pixels, origin at the bottom-left corner of the screen, +y up.
struct PointerState {
    bool held = false;               // down at the end of the frame's input
    bool pressedThisFrame = false;   // went down during this frame
    bool releasedThisFrame = false;  // went up (or was cancelled) during this frame
    glm::vec2 position{0.0f};        // last known position; kept after release
};

/// Pointer and touch state, read once at the start of every frame from its source. Without a
/// source (headless runs) nothing is ever pressed. It is also where the UI reads its pointers
/// (after FeedUi): every finger once, the mouse as the UI's mouse pointer, which stays listed
/// while it hovers over the window.
class InputModule : public EngineModule, public ui::IUiPointerSource {
public:
    int Order() const override { return -100; }
    void BeginFrame() override;

    /// Replaces the source; the module keeps it until replaced (null: no input).
    void SetSource(std::shared_ptr<InputSource> source) { source_ = std::move(source); }
    InputSource* Source() const { return source_.get(); }
    const std::shared_ptr<InputSource>& SharedSource() const { return source_; }

    /// Valid until the next frame begins.
    const PointerState& Pointer() const { return pointer_; }
    /// Fingers in the order they went down; one that ended this frame is still listed this frame.
    const std::vector<Touch>& Touches() const { return touches_; }

    /// Applies events as if they had arrived at the start of this frame (used by BeginFrame).
    void Apply(const std::vector<PointerEvent>& events);

    /// Makes `events` read its pointers from this module; this module must outlive it (both
    /// belong to one engine).
    void FeedUi(ui::UiEventSystem& events);
    /// This frame's pointers as the UI sees them: a cancelled finger is left out (it lets go of
    /// what it held without a click).
    void ReadPointers(std::vector<ui::UiPointer>& out) override;

private:
    Touch* FindTouch(int fingerId);
    void ApplyMouse(const PointerEvent& e);

    std::shared_ptr<InputSource> source_;
    std::vector<Touch> touches_;
    PointerState pointer_;
    int primaryFinger_ = -1;          // finger id of the primary pointer, -1 when none is down
    std::vector<int> downThisFrame_;  // fingers that went down during this frame
    int mouseFinger_ = -1;            // the finger id the mouse presses under, -1 none
    bool mouseOver_ = false;          // a mouse hovers over the window
    glm::vec2 mousePosition_{0.0f};
};

}  // namespace engine
