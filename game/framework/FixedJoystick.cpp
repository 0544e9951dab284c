/*
 * Turns pointer presses and drags into a stick direction of length at most 1 and moves the knob to
 * match. Press and drag both go through Follow; release and disabling both go through Release,
 * which zeroes the input and recentres the knob.
 */
#include "game/framework/FixedJoystick.h"

#include "engine/core/GameObject.h"

namespace Velkor {

void FixedJoystick::OnPointerDown(engine::ui::PointerEventData& e) {
    held_ = true;
    Follow(e.position);
}

void FixedJoystick::OnInitializePotentialDrag(engine::ui::PointerEventData& e) {
    e.useDragThreshold = false;  // the knob follows from the first pixel
}

void FixedJoystick::OnDrag(engine::ui::PointerEventData& e) { Follow(e.position); }

void FixedJoystick::OnPointerUp(engine::ui::PointerEventData&) { Release(); }

void FixedJoystick::Follow(glm::vec2 screen) {
    auto* ring = gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!ring) return;
    glm::vec2 min, max;
    ring->WorldBounds(min, max);
    const glm::vec2 radius = (max - min) * 0.5f;
    if (radius.x <= 0.0f || radius.y <= 0.0f) return;
    // Each axis is scaled by its own radius: with bounds 100 to 300, a touch at 250 gives 0.5.
    glm::vec2 offset = (screen - (min + radius)) / radius;
    const float length = glm::length(offset);
    if (length > 1.0f) offset /= length;
    input_ = glm::length(offset) < deadZone ? glm::vec2(0.0f) : offset;
    if (handle_) {
        // The knob moves in the ring's own units, not screen units, and follows even inside the
        // dead zone.
        const glm::vec2 half = ring->Rect().size * 0.5f;
        handle_->SetAnchoredPosition(offset * half * handleRange);
    }
}

void FixedJoystick::Release() {
    held_ = false;
    input_ = glm::vec2(0.0f);
    if (handle_) handle_->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace Velkor
