/*
 * Lays out the registered canvases and turns the result into quads. UpdateLayout sorts the
 * canvases and Visit walks the objects of each active root canvas depth first, filling drawn_ and
 * clipRects_; WriteDrawList then asks those graphics for their quads. drawListWritten_ links the
 * two halves: a layout pass clears it and a write sets it, so DrawList() writes at most once per
 * pass.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IUiLayoutController.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {

void UiSystem::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

void UiSystem::Register(Canvas* canvas) {
    // Removing the canvas first keeps a single entry when it registers twice, and moves it behind
    // the others of equal sorting order.
    Unregister(canvas);
    canvases_.emplace_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

std::int32_t UiSystem::PushClip(std::int32_t parent, const UiScreenRect& rect) {
    UiScreenRect r = rect;
    if (parent >= 0) {
        const UiScreenRect& p = clipRects_[static_cast<size_t>(parent)];
        r.min = glm::max(r.min, p.min);
        // Holding the maximum at or above the minimum turns rectangles that do not meet into an
        // empty clip, not an inverted one: x 20..30 inside a parent of 0..10 becomes 20..20.
        r.max = glm::max(glm::min(r.max, p.max), r.min);
    }
    clipRects_.push_back(r);
    return static_cast<std::int32_t>(clipRects_.size() - 1);
}

void UiSystem::Visit(GameObject& go, std::int32_t clip) {
    if (!go.ActiveInHierarchy()) return;
    RectTransform* rt = go.GetComponent<RectTransform>();
    if (rt) rt->Sync();
    for (const auto& component : go.Components()) {
        Component* c = component.get();
        if (!c->Enabled()) continue;
        if (auto* layout = ComponentCast<IUiLayoutController>(c)) layout->ArrangeChildren();
        if (rt && ComponentCast<RectMask>(c)) {
            UiScreenRect r;
            rt->WorldBounds(r.min, r.max);
            // `clip` is this call's own copy, so the narrower clip reaches this object's graphics
            // and its descendants but not its siblings. Several masks on one object intersect.
            clip = PushClip(clip, r);
        }
    }
    go.ForEachComponent<Graphic>([&](Graphic& g) {
        if (g.Enabled()) drawn_.push_back({Ref<Graphic>(&g), clip});
    });
    const auto& children = go.transform().Children();
    for (size_t i = 0; i < children.size(); ++i) Visit(*children[i]->gameObject(), clip);
}

void UiSystem::EndFrame() { UpdateLayout(); }

const std::vector<UiDrawnGraphic>& UiSystem::UpdateLayout() {
    drawListWritten_ = false;
    drawn_.clear();
    clipRects_.clear();
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> order;
    for (const Ref<Canvas>& c : canvases_) order.push_back(c.get());
    // Later canvases draw over earlier ones; the stable sort leaves equal orders in registration
    // order.
    std::stable_sort(order.begin(), order.end(),
                     [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (Canvas* canvas : order) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        canvas->ApplyScreen(screenWidth_, screenHeight_);
        Visit(*canvas->gameObject(), -1);
    }
    return drawn_;
}

const UiDrawList& UiSystem::BuildDrawList() {
    UpdateLayout();
    WriteDrawList();
    return drawList_;
}

const UiDrawList& UiSystem::DrawList() {
    if (!drawListWritten_) WriteDrawList();
    return drawList_;
}

void UiSystem::WriteDrawList() {
    drawList_.Clear();
    drawList_.screenWidth = screenWidth_;
    drawList_.screenHeight = screenHeight_;
    drawList_.clipRects = clipRects_;
    for (const UiDrawnGraphic& d : drawn_) {
        Graphic* g = d.graphic.get();
        // A graphic may have gone since the layout pass, as the list can be written much later.
        if (!g) continue;
        UiMeshBuilder builder(drawList_, g->transform().LocalToWorldMatrix(), d.clip);
        g->Populate(builder);
    }
    drawListWritten_ = true;
}

}  // namespace engine::ui
