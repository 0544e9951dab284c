#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Velkor {

/// An on-screen stick that stays where it is placed: a ring (this object's rectangle) and a knob
/// that follows the finger inside it. Horizontal and Vertical read -1 to 1 while held and 0 after
/// the release.
class FixedJoystick : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IInitializePotentialDragHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IPointerUpHandler {
public:
    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    glm::vec2 Direction() const { return input_; }
    bool IsHeld() const { return held_; }

    /// The knob moved inside the ring (a child rectangle centred on the ring).
    void SetHandle(engine::ui::RectTransform* handle) { handle_ = handle; }
    engine::ui::RectTransform* Handle() const { return handle_.get(); }
    /// Share of the ring's radius the knob's centre may travel.
    float handleRange = 1.0f;
    /// Inputs shorter than this read as 0.
    float deadZone = 0.0f;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnDisable() override { Release(); }

private:
    void Follow(glm::vec2 screen);
    void Release();

    engine::Ref<engine::ui::RectTransform> handle_;
    glm::vec2 input_{0.0f};
    bool held_ = false;
};

}  // namespace Velkor
