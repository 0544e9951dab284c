/*
 * Finds a graphic's rectangle and canvas through its object, and skips drawing when the colour
 * times the state tint has no alpha, before the subclass's OnPopulate adds any quads.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform& Graphic::rectTransform() {
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    return *rt;
}

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(true); }

UiRect Graphic::GetPixelAdjustedRect() {
    RectTransform& rt = rectTransform();
    const Canvas* c = canvas();
    if (!c || !c->PixelPerfect()) return rt.Rect();
    glm::vec2 min, max;
    rt.WorldBounds(min, max);
    // Rounding happens in world space, where an edge at 10.4 becomes 10; the corners then go back
    // to local space, since callers expect a local rectangle.
    const glm::vec3 lo =
        transform().InverseTransformPoint({std::round(min.x), std::round(min.y), 0.0f});
    const glm::vec3 hi =
        transform().InverseTransformPoint({std::round(max.x), std::round(max.y), 0.0f});
    return {glm::vec2(lo), glm::vec2(hi) - glm::vec2(lo)};
}

void Graphic::Populate(UiMeshBuilder& out) {
    const glm::vec4 color = DrawColor();
    if (color.a <= 0.0f) return;  // invisible, yet still a raycast target
    OnPopulate(out, color);
}

}  // namespace engine::ui
