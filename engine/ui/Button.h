#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

/// A pressable element: calls its click listeners when a press is released over it, if it is
/// interactable. Its target graphic (by default the graphic on its own object) is tinted by state:
/// normal, highlighted (pointer over), pressed and disabled.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerClickHandler {
public:
    using ClickEvent = UiEvent<>;

    Button() = default;
    Button(const Button&) = default;

    /// Listeners called on a click (a copied button starts with none).
    ClickEvent& onClick() { return onClick_; }
    /// Raised on a click of any button, before its own listeners (the tap sound listens here).
    /// A listener that goes away first removes itself (RemoveOwner).
    static Event<Button&>& OnAnyClick();
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    /// The graphic tinted by state; defaults to the graphic of the button's object.
    void SetTargetGraphic(Graphic* g) { target_ = g; }
    Graphic* TargetGraphic();

    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

    bool IsPressed() const { return pointerDown_ && pointerInside_; }

private:
    void ApplyTint();

    ClickEvent onClick_;
    Ref<Graphic> target_;
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine::ui
