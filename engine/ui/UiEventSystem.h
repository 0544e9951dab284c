#pragma once

#include <map>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiPointerFeed.h"

namespace engine::ui {

/// Routes pointers to the UI. At each BeginFrame (Order 100: after an input module that reads the
/// device at a lower order) it reads every pointer from its source, finds the topmost raycast
/// target graphic under each, and sends, per pointer and in this order: the press (down), the
/// release (up, then click, then drop, then end of drag), enter and exit as the pointer moves,
/// then begin drag and drag. A press becomes a click only when released over the same click
/// handler that took it; a drag that starts elsewhere than on the pressed object cancels the
/// press. Without a source set, it reads its own Feed().
class UiEventSystem : public EngineModule {
public:
    int Order() const override { return 100; }
    void BeginFrame() override { Process(); }

    /// Reads pointers from `source` (null: the built-in feed); it must outlive this module.
    void SetSource(IUiPointerSource* source) { source_ = source; }
    /// The built-in source, for tests and scripted input.
    UiPointerFeed& Feed() { return feed_; }
    /// Pixels a press must travel before a drag begins.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    /// Reads the source and delivers this frame's events (BeginFrame calls it).
    void Process();
    /// The object of the topmost raycast target graphic at `screen` (pixels), or null.
    GameObject* Raycast(glm::vec2 screen);
    /// Whether pointer `id` is over a raycast target of the UI (as of the last Process).
    bool IsPointerOverUi(int id = -1) const;
    /// The state of pointer `id` while tracked, or null.
    const PointerEventData* Pointer(int id) const;

private:
    struct PointerState {
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;
        bool known = false;
    };
    void ProcessPointer(const UiPointer& p);
    void ProcessPress(PointerState& s, GameObject* hit, bool pressed, bool released, bool touch);
    void ProcessMove(PointerState& s, GameObject* hit);
    void ProcessDrag(PointerState& s);
    void HandleExitAndEnter(PointerState& s, GameObject* target);

    UiPointerFeed feed_;
    IUiPointerSource* source_ = nullptr;
    float dragThreshold_ = 10.0f;
    std::vector<UiPointer> pointers_;
    std::map<int, PointerState> states_;
    bool layoutFresh_ = false;
};

}  // namespace engine::ui
