/*
 * Tracks pointer and interactable state for a button, and turns it into a tint and click events.
 * Each handler updates its flag and then calls ApplyTint, which picks one colour from all the
 * flags together.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

Graphic* Button::TargetGraphic() {
    // Looked up on first need and then kept; an empty reference is searched for again on the next
    // call.
    if (!target_) target_ = gameObject()->GetComponent<Graphic>();
    return target_.get();
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pointerDown_ = false;
    ApplyTint();
}

void Button::ApplyTint() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    // Disabled outranks pressed, and pressed outranks highlighted. Dragging off a held button
    // shows normalColor, and dragging back shows pressedColor again.
    if (!interactable_) {
        g->SetStateTint(disabledColor);
    } else if (IsPressed()) {
        g->SetStateTint(pressedColor);
    } else if (pointerInside_) {
        g->SetStateTint(highlightedColor);
    } else {
        g->SetStateTint(normalColor);
    }
}

void Button::OnDisable() {
    // Cleared so that the tint applied in OnEnable does not start from a stale press or hover.
    pointerDown_ = pointerInside_ = false;
    ApplyTint();
}

void Button::OnPointerDown(PointerEventData&) {
    if (!interactable_) return;
    pointerDown_ = true;
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyTint();
}

void Button::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTint();
}

void Button::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTint();
}

Event<Button&>& Button::OnAnyClick() {
    static Event<Button&> event;
    return event;
}

void Button::OnPointerClick(PointerEventData&) {
    if (!interactable_ || !IsActiveAndEnabled()) return;
    OnAnyClick().Invoke(*this);
    onClick_.Invoke();
}

}  // namespace engine::ui
