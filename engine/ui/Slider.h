#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

/// A value between a minimum and a maximum (0 and 1 by default) shown by a fill rectangle that
/// spans that share of its parent, and optionally a handle at its end. When interactable, a
/// press or drag on it sets the value from the pointer.
class Slider : public Component,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider&) = default;

    float Value() const { return value_; }
    /// Clamps (and rounds with whole numbers), updates the fill and tells the listeners if changed.
    void SetValue(float v);
    /// Same without telling the listeners.
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetMinValue(float v);
    void SetMaxValue(float v);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetWholeNumbers(bool on) { wholeNumbers_ = on; }
    void SetDirection(Direction d);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);
    RectTransform* FillRect() const { return fill_.get(); }

    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    void OnEnable() override { UpdateVisuals(); }
    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(glm::vec2 screen);

    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    Direction direction_ = Direction::LeftToRight;
    UiEvent<float> onValueChanged_;
};

}  // namespace engine::ui
