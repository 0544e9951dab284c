/*
 * Maps a value in a range to the anchors of a fill and a handle, and a pointer position back to a
 * value. Changes of the value or its bounds pass through Set, which clamps, refreshes the visuals
 * and then tells the listeners. Presses and drags join the same path through SetFromPointer, so
 * they obey the same limits.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

float Slider::Clamp(float v) const {
    // std::clamp needs its bounds in order, and the setters may leave min_ above max_: bounds 5
    // and 1 clamp to 1..5.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero. A reversed range still works: value 8 from 10 to 0 gives
    // -2 / -10 = 0.2.
    return max_ == min_ ? 0.0f : std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Runs even for an unchanged value, because a new bound changes the share: 5 of 0..10 is half,
    // 5 of 0..20 a quarter. Listeners come last and find the slider up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis =
        direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    const bool reversed =
        direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    const float n = NormalizedValue();
    if (RectTransform* fill = fill_.get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        if (reversed) {
            // A quarter-full reversed fill spans 0.75 to 1, growing from the far end.
            lo[axis] = 1.0f - n;
        } else {
            hi[axis] = n;
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handle_.get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        // Both anchors meet at the value along the axis, while across it the handle spans its
        // whole parent.
        lo[axis] = hi[axis] = reversed ? 1.0f - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(glm::vec2 screen) {
    // The value follows the pointer across the fill's parent (the fill area), or the slider.
    RectTransform* area = fill_ ? fill_->ParentRect() : nullptr;
    if (!area) area = gameObject()->GetComponent<RectTransform>();
    if (!area) return;
    const int axis =
        direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    const bool reversed =
        direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    const glm::vec3 local = area->transform().InverseTransformPoint(glm::vec3(screen, 0.0f));
    const UiRect r = area->Rect();
    // An area with no extent along the axis would divide by zero, so the value stays as it is.
    if (r.size[axis] <= 0.0f) return;
    float n = std::clamp((local[axis] - r.min[axis]) / r.size[axis], 0.0f, 1.0f);
    // Right to left over 0..10, a pointer 30% from the left gives 0.7 and so the value 7.
    if (reversed) n = 1.0f - n;
    SetValue(min_ + (max_ - min_) * n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (interactable_) SetFromPointer(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
    if (interactable_) SetFromPointer(e.position);
}

}  // namespace engine::ui
