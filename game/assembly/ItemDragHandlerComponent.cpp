/*
 * Carries a menu icon through one gesture: press, drag, release, end of drag. The press records
 * the slot and local position and moves the icon to the drag layer; the release undoes that, and
 * the end of the drag reports the drop to the event hub. `heldPointer` spans the whole gesture and
 * makes the later handlers ignore other fingers, while the hub's current handle keeps a second
 * icon from being picked up.
 */
#include "game/assembly/ItemDragHandlerComponent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/assembly/DetailPointer.h"
#include "game/framework/EventManager.h"

namespace Velkor {

namespace {
const glm::vec4 kWhite(1.0f);
const glm::vec4 kClear(0.0f);
const glm::vec4 kHalfWhite(1.0f, 1.0f, 1.0f, 0.5f);

void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

glm::vec3 Screen3(glm::vec2 p) { return glm::vec3(p, 0.0f); }
}  // namespace

void ItemDragHandlerComponent::OnPointerDown(engine::ui::PointerEventData& e) {
    EventManager* hub = EventManager::Instance();
    // A handle that still names this icon does not block a new press; only another icon's does.
    const bool otherHeld = hub && hub->CurrentItemDragHandle && hub->CurrentItemDragHandle != this;
    if (IsHeld() || IsLocked() || !Item || otherHeld) return;
    heldPointer = e.pointerId;
    // The slot and the local position must be read before SetParent below changes both.
    lastParent = transform().Parent();
    homePosition = transform().LocalPosition();
    // Zero alpha hides the icon but leaves its object active, so it can still follow the finger.
    SetImageColor(kWhite * 0.0f);
    SetCircleColor(kHalfWhite);
    SetSmallCircleColor(kHalfWhite);
    if (dragLayer) transform().SetParent(dragLayer.get(), true);
    ShowDragParts(true);
    // The menu under the finger must stay visible to the pointer: the icon no longer takes it.
    SetRaycastTargets(false);
    if (hub) hub->CurrentItemDragHandle = this;
    Follow(e.position);
}

void ItemDragHandlerComponent::OnDrag(engine::ui::PointerEventData& e) {
    if (!IsHeld() || !Owns(e)) return;
    EventManager* hub = EventManager::Instance();
    if (hub) hub->CurrentItemDragHandle = this;
    Follow(e.position);
    if (hub) hub->DraggingItemUI(Item, Screen3(e.position));
}

void ItemDragHandlerComponent::OnPointerUp(engine::ui::PointerEventData& e) {
    if (!IsHeld() || !Owns(e)) return;
    if (EventManager* hub = EventManager::Instance(); hub && hub->CurrentItemDragHandle == this)
        hub->CurrentItemDragHandle = nullptr;
    SetImageColor(kWhite);
    SetCircleColor(kClear);
    SetSmallCircleColor(kClear);
    if (lastParent) {
        transform().SetParent(lastParent.get(), true);
        transform().SetAsLastSibling();
    }
    // The position is relative to the slot, so it is restored after the icon is back under it.
    transform().SetLocalPosition(homePosition);
    ShowDragParts(false);
    SetRaycastTargets(true);
    // After a real drag the pointer stays held, because OnEndDrag checks it and would otherwise
    // return without reporting the drop.
    if (!e.dragging) heldPointer = kNoPointer;  // a tap: no end of drag follows
}

void ItemDragHandlerComponent::OnEndDrag(engine::ui::PointerEventData& e) {
    if (!IsHeld() || !Owns(e)) return;
    // Let go before the hub is told, so listeners to the drop already see the icon as not held.
    heldPointer = kNoPointer;
    SetImageColor(kWhite);
    DetailPointer::SetPosition(e.position);
    // The drop may destroy this slot (at the end of the frame); the icon is already home.
    if (EventManager* hub = EventManager::Instance())
        hub->StopDraggingItemUI(Item, Screen3(e.position));
    transform().SetLocalPosition(homePosition);
}

void ItemDragHandlerComponent::SetImageColor(const glm::vec4& newColor) {
    if (icon) icon->SetColor(newColor);
}

void ItemDragHandlerComponent::SetCircleColor(const glm::vec4& newColor) {
    if (circelToDrag) circelToDrag->SetColor(newColor);
}

void ItemDragHandlerComponent::SetSmallCircleColor(const glm::vec4& newColor) {
    if (smallCircelToDrag) smallCircelToDrag->SetColor(newColor);
}

void ItemDragHandlerComponent::ShowDragParts(bool shown) {
    SetShown(label.get(), shown);
    SetShown(circelToDrag.get(), shown);
    SetShown(smallCircelToDrag.get(), shown);
}

void ItemDragHandlerComponent::SetRaycastTargets(bool on) {
    if (icon) icon->SetRaycastTarget(on);
}

// Moves the shared detail pointer and the icon together, so both are at the same screen point when
// OnDrag reports the move.
void ItemDragHandlerComponent::Follow(glm::vec2 screen) {
    DetailPointer::SetPosition(screen);
    transform().SetPosition(Screen3(screen));
}

}  // namespace Velkor
