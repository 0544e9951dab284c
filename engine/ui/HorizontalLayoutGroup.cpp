/*
 * Gathers the active children, measures them along x, shares the width out and writes anchors,
 * size and position back to each. All widths must be known before the first child is placed, while
 * heights are worked out one child at a time in the placing loop. ChildSizes measures and
 * SetChildAlongAxis writes, both for a single axis (0 is x, 1 is y).
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

HorizontalLayoutGroup::Sizes HorizontalLayoutGroup::ChildSizes(RectTransform& child, int axis,
                                                               bool control, bool expand) const {
    Sizes s;
    if (!control) {
        // With minimum equal to preferred, a lack of room cannot shrink a child whose size the
        // group does not control.
        s.min = s.preferred = child.SizeDelta()[axis];
    } else {
        GameObject* go = child.gameObject();
        if (Image* img = go->GetComponent<Image>()) s.preferred = img->PreferredSize()[axis];
        if (Text* text = go->GetComponent<Text>()) {
            s.preferred = axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
        }
        // Read last, so its non-negative fields replace what the image or text gave; a negative
        // field leaves that value alone.
        if (LayoutElement* le = go->GetComponent<LayoutElement>()) {
            const float min = axis == 0 ? le->minWidth : le->minHeight;
            const float pref = axis == 0 ? le->preferredWidth : le->preferredHeight;
            const float flex = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
            if (min >= 0.0f) s.min = min;
            if (pref >= 0.0f) s.preferred = pref;
            if (flex >= 0.0f) s.flexible = flex;
        }
        // A minimum of 50 with a preferred 30 gives 50, so the blend from minimum to preferred
        // never runs backwards.
        s.preferred = std::max(s.preferred, s.min);
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

// Children are pinned to the group's top-left corner, as the layout owns their placement.
void HorizontalLayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos,
                                              float size) const {
    glm::vec2 lo = child.AnchorMin(), hi = child.AnchorMax();
    // With both anchors on one point the size delta is the full size on this axis. The top edge is
    // anchor 1, as y points up.
    lo[axis] = hi[axis] = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchors(lo, hi);
    glm::vec2 delta = child.SizeDelta();
    // A negative size means the child keeps its own.
    if (size >= 0.0f) delta[axis] = size;
    child.SetSizeDelta(delta);
    const float s = delta[axis];
    glm::vec2 ap = child.AnchoredPosition();
    // pos runs from the group's left or top edge to the child's near edge, but the anchored
    // position is that of the pivot: pos 10, size 40 and pivot 0.5 give 30 along x and -30 along
    // y.
    ap[axis] = axis == 0 ? pos + s * child.Pivot().x : -pos - s * (1.0f - child.Pivot().y);
    child.SetAnchoredPosition(ap);
}

void HorizontalLayoutGroup::ArrangeChildren() {
    RectTransform* self = gameObject()->GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> children;
    for (Transform* t : transform().Children()) {
        GameObject* go = t->gameObject();
        if (!go->ActiveSelf()) continue;
        RectTransform* rt = go->GetComponent<RectTransform>();
        if (!rt) continue;
        if (LayoutElement* le = go->GetComponent<LayoutElement>();
            le && le->Enabled() && le->ignoreLayout)
            continue;
        children.push_back(rt);
    }
    if (children.empty()) return;
    const glm::vec2 size = self->Rect().size;
    // The remainder is the column and the quotient the row: value 5 gives alignX 1 and alignY 0.5.
    const float alignX = static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f;
    const float alignY = static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f;

    // Along x: share the room between minimum, preferred and flexible sizes.
    std::vector<Sizes> xs;
    float totalMin = 0, totalPref = 0, totalFlex = 0;
    for (RectTransform* c : children) {
        xs.push_back(ChildSizes(*c, 0, childControlWidth, childForceExpandWidth));
        totalMin += xs.back().min;
        totalPref += xs.back().preferred;
        totalFlex += xs.back().flexible;
    }
    // The return on an empty list above keeps size() - 1 from wrapping around.
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    const float inner = size.x - padding.left - padding.right;
    const float room = inner - gaps;
    float t = 1.0f;
    float extra = 0.0f;
    // When room is short, each child gives up the same fraction of its span above the minimum:
    // totals of 100 and 200 with room 150 give t = 0.5. Below the total minimum t stays 0 and the
    // row overflows.
    if (room < totalPref) {
        t = totalPref > totalMin
                ? std::clamp((room - totalMin) / (totalPref - totalMin), 0.0f, 1.0f)
                : 1.0f;
    } else if (totalFlex > 0.0f) {
        extra = room - totalPref;
    }
    std::vector<float> widths;
    float used = gaps;
    for (const Sizes& s : xs) {
        float w = s.min + (s.preferred - s.min) * t;
        // An extra of 90 over weights 1 and 2 adds 30 and 60.
        if (totalFlex > 0.0f) w += extra * s.flexible / totalFlex;
        widths.push_back(w);
        used += w;
    }
    // Flexible children have already taken the spare width, so only a row without them is shifted
    // by the alignment; an overflowing row starts at the left padding.
    float pos = padding.left + (totalFlex > 0.0f ? 0.0f : std::max(inner - used, 0.0f) * alignX);
    const float innerH = size.y - padding.top - padding.bottom;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        const float cell = widths[i];
        if (childControlWidth) {
            SetChildAlongAxis(c, 0, pos, cell);
        } else {
            // The cell may be wider than the child after sharing, so the child is aligned inside
            // it.
            SetChildAlongAxis(c, 0, pos + (cell - c.SizeDelta().x) * alignX, -1.0f);
        }
        // Across: fill the height when expanding, else keep or take the preferred height.
        const Sizes ys = ChildSizes(c, 1, childControlHeight, childForceExpandHeight);
        // With innerH 100, minimum 20 and preferred 60 this gives 60, or 100 when the child is
        // flexible.
        const float h = std::clamp(innerH, ys.min, ys.flexible > 0.0f ? innerH : ys.preferred);
        if (childControlHeight) {
            SetChildAlongAxis(c, 1, padding.top + (innerH - h) * alignY, h);
        } else {
            const float own = c.SizeDelta().y;
            SetChildAlongAxis(c, 1, padding.top + (innerH - own) * alignY, -1.0f);
        }
        pos += cell + spacing;
    }
}

}  // namespace engine::ui
