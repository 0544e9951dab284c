#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/DrawingUIScreen.h"
#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/IDisposing.h"

namespace Velkor {

class IAddingMenuItem;
class ItemDragHandlerComponent;

/// The detail menu of the drawing screen: one slot per detail in the menu, locked until the hull
/// reaches every scene object.
class HUDSystem : public GameSystemWithScreen<DrawingUIScreen>, public IDisposing {
public:
    /// Takes the screen and listens to the menu (before any detail enters it).
    void Start() override;
    void OnDestroy() override;
    void OnDispose() override;

    void UnlockItems();
    void OnItemAdded(IAddingMenuItem* item);
    void OnItemRemoved(IAddingMenuItem* item);

    /// The slot: its first child is the icon (an image with an ItemDragHandlerComponent).
    engine::Ref<engine::GameObject> slotPrefab;
    /// Where a dragged icon is drawn, above the menu (the slot's parent's parent when unset).
    engine::Ref<engine::Transform> dragLayer;
    std::vector<engine::Ref<ItemDragHandlerComponent>> itemDragHandlers;
    int slotsPerRow = 4;

private:
    static constexpr const char* kGapName = "EmptySlot";

    /// The first row of the menu with room for a slot (the container itself when it has none).
    engine::Transform* RowWithRoom(engine::Transform& container) const;
    /// The place a placed detail's slot left in its row, first row first, or null.
    engine::Transform* FirstGap(engine::Transform& container) const;
    void LeaveGap(engine::Transform& slot);
    void Unsubscribe();
};

}  // namespace Velkor
