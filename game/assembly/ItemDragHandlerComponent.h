#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

namespace Velkor {

class IAddingMenuItem;

/// The icon of one menu slot: pressed and dragged, it leaves its slot, follows the finger with
/// two rings under it and reports every move; released, it returns to its slot. One finger drags
/// at a time; a locked slot does not move.
class ItemDragHandlerComponent : public engine::Component,
                                 public engine::ui::IPointerDownHandler,
                                 public engine::ui::IDragHandler,
                                 public engine::ui::IPointerUpHandler,
                                 public engine::ui::IEndDragHandler {
public:
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    void SetImageColor(const glm::vec4& newColor);
    void SetCircleColor(const glm::vec4& newColor);
    void SetSmallCircleColor(const glm::vec4& newColor);

    engine::ui::Image* LockImage() const { return _lockImage.get(); }
    bool IsLocked() const { return _lockImage && _lockImage->gameObject()->ActiveSelf(); }
    bool IsHeld() const { return heldPointer != kNoPointer; }

    IAddingMenuItem* Item = nullptr;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> _lockImage;
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::ui::Image> circelToDrag;
    engine::Ref<engine::ui::Image> smallCircelToDrag;
    engine::Ref<engine::Transform> lastParent;  // the slot the icon came from
    engine::Ref<engine::Transform> dragLayer;   // drawn above the menu while dragged

private:
    static constexpr int kNoPointer = -1000;
    bool Owns(const engine::ui::PointerEventData& e) const { return e.pointerId == heldPointer; }
    void ShowDragParts(bool shown);
    void SetRaycastTargets(bool on);
    void Follow(glm::vec2 screen);

    int heldPointer = kNoPointer;
    glm::vec3 homePosition{0.0f};  // the icon's place in its slot
};

}  // namespace Velkor
