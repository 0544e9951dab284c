/*
 * Keeps the slots on the drawing screen in step with the details that the event hub reports as
 * added or removed. An added item gets a copy of the slot prefab, and its drag handler is recorded
 * in a list that removal searches by item pointer and unlocking walks. A removed slot leaves an
 * empty placeholder behind, which a later item fills before a row is extended.
 */
#include "game/assembly/HUDSystem.h"

#include <algorithm>

#include "engine/core/Api.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/assembly/IAddingMenuItem.h"
#include "game/assembly/ItemDragHandlerComponent.h"
#include "game/framework/EventManager.h"

namespace Velkor {

void HUDSystem::Start() {
    GameSystemWithScreen<DrawingUIScreen>::Start();
    EventManager* hub = EventManager::Instance();
    if (!hub) return;
    hub->OnItemAdded.Add([this](IAddingMenuItem* item) { OnItemAdded(item); }, this);
    hub->OnItemRemoved.Add([this](IAddingMenuItem* item) { OnItemRemoved(item); }, this);
    hub->OnAllDetailsConnected.Add([this] { UnlockItems(); }, this);
}

void HUDSystem::OnDestroy() { Unsubscribe(); }

void HUDSystem::OnDispose() { Unsubscribe(); }

void HUDSystem::Unsubscribe() {
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnItemAdded.RemoveOwner(this);
        hub->OnItemRemoved.RemoveOwner(this);
        hub->OnAllDetailsConnected.RemoveOwner(this);
    }
}

void HUDSystem::OnItemAdded(IAddingMenuItem* item) {
    engine::Transform* container = screen ? screen->ItemsContainer() : nullptr;
    if (!item || !slotPrefab || !container) return;
    engine::Transform* gap = FirstGap(*container);
    engine::GameObject* slot =
        engine::Instantiate(*slotPrefab, gap ? gap->Parent() : RowWithRoom(*container));
    if (gap) {
        // With the gap at index 2, the slot takes 2 and pushes the gap to 3, so removing the gap
        // leaves the slot in its place. The gap goes at once, or the next FirstGap could find it
        // again.
        slot->transform().SetSiblingIndex(gap->GetSiblingIndex());
        engine::DestroyImmediate(gap->gameObject());
    }
    slot->SetActive(true);
    if (slot->transform().ChildCount() == 0) return;
    // The handler is expected on the slot's first child. A slot without one stays on screen but is
    // not recorded, so neither removal nor unlocking reaches it.
    auto* handler =
        slot->transform().GetChild(0)->gameObject()->GetComponent<ItemDragHandlerComponent>();
    if (!handler) return;
    itemDragHandlers.emplace_back(handler);
    handler->dragLayer = dragLayer ? dragLayer.get() : container->Parent();
    if (handler->LockImage()) handler->LockImage()->gameObject()->SetActive(true);
    if (handler->icon) {
        handler->icon->SetEnabled(true);
        handler->icon->SetSprite(item->Image());
    }
    handler->Item = item;
    if (handler->label) {
        handler->label->SetText(item->Name());
        handler->label->gameObject()->SetActive(false);
    }
    if (EventManager* hub = EventManager::Instance(); hub && hub->allDetailConntected)
        UnlockItems();  // the hull was finished before this detail came
}

void HUDSystem::OnItemRemoved(IAddingMenuItem* item) {
    const auto it = std::find_if(itemDragHandlers.begin(), itemDragHandlers.end(),
                                 [item](const auto& h) { return h && h->Item == item; });
    if (it == itemDragHandlers.end()) return;
    // The slot goes at the end of the frame: the icon's own release handler may still be running.
    if (engine::Transform* slot =
            (*it)->lastParent ? (*it)->lastParent.get() : (*it)->transform().Parent()) {
        LeaveGap(*slot);
        engine::Destroy(slot->gameObject());
    }
    // The record goes now although the slot lives until the frame's end, so a repeated removal
    // finds nothing.
    itemDragHandlers.erase(it);
}

// An empty rectangle of the slot's size takes its place in the row, so that the slots left
// stay where the player saw them rather than closing up under the finger.
void HUDSystem::LeaveGap(engine::Transform& slot) {
    engine::Transform* row = slot.Parent();
    auto* rect = slot.gameObject()->GetComponent<engine::ui::RectTransform>();
    // Without a row or a rectangle no gap is left, and the slot stays active until it is
    // destroyed.
    if (!row || !rect) return;
    engine::ui::RectTransform* gap = engine::ui::CreateUiObject(kGapName, row);
    gap->SetAnchors(rect->AnchorMin(), rect->AnchorMax());
    gap->SetPivot(rect->Pivot());
    gap->SetSizeDelta(rect->SizeDelta());
    gap->SetAnchoredPosition(rect->AnchoredPosition());
    gap->transform().SetSiblingIndex(slot.GetSiblingIndex());
    slot.gameObject()->SetActive(false);  // out of the layout at once, gone at the frame's end
}

engine::Transform* HUDSystem::FirstGap(engine::Transform& container) const {
    // Searches in child order, so the earliest gap is filled first, not the one left most
    // recently.
    for (engine::Transform* row : container.Children()) {
        for (engine::Transform* place : row->Children()) {
            if (place->gameObject()->Name() == kGapName) return place;
        }
    }
    return nullptr;
}

engine::Transform* HUDSystem::RowWithRoom(engine::Transform& container) const {
    for (engine::Transform* row : container.Children()) {
        if (!row->gameObject()->GetComponent<engine::ui::HorizontalLayoutGroup>()) continue;
        int slots = 0;
        // Slots awaiting destruction are still children but take up no room. Gaps do count, yet
        // OnItemAdded only asks for a row when FirstGap found none.
        for (engine::Transform* slot : row->Children())
            slots += slot->gameObject()->IsMarkedForDestroy() ? 0 : 1;
        if (slots < slotsPerRow) return row;
    }
    // With no laid-out row free, the slot goes directly under the container.
    return &container;
}

void HUDSystem::UnlockItems() {
    for (const auto& handler : itemDragHandlers) {
        if (handler && handler->LockImage()) handler->LockImage()->gameObject()->SetActive(false);
    }
}

}  // namespace Velkor
