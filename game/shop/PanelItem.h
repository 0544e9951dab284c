#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/catalogue/EEquipmentStatus.h"
#include "game/catalogue/ShopItemData.h"

namespace Velkor {

/// One tile of the shop's grid: the item's picture, its price, a checkmark once owned, a lock
/// while it cannot be bought, and the selected border on the item worn.
class PanelItem : public engine::Component {
public:
    /// Shows `entry` with `icon` (its picture, found by the shop from the entry's name).
    void SetItemData(const ShopItemData& entry, engine::ui::SpriteRef icon);
    /// What the lock of an item with `unlock` says: "LEVEL 15", "6 MISSIONS", "7 DAYS"; "" for
    /// none.
    static std::string UnlockLabel(const SkinUnlock& unlock);
    /// Pressing the tile calls `onClick` with the item's key.
    void AddOnClick(std::function<void(const std::string&)> onClick);

    void SetNotBought();
    void SetNotEquipped();
    void SetEquipped();
    void SetLocked();
    /// The status the tile shows now (the last setter called).
    EEquipmentStatus Status() const { return status; }

    const std::string& ItemKey() const { return itemKey; }

    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Image> borderImage;
    engine::Ref<engine::GameObject> priceHolder;
    engine::Ref<engine::GameObject> checkmark;
    engine::Ref<engine::GameObject> lockView;
    engine::Ref<engine::ui::Text> lockText;  // on the lock: what earns the item ("LEVEL 15")
    engine::Ref<engine::ui::Button> button;
    engine::ui::SpriteRef selectedBorder;
    engine::ui::SpriteRef defaultBorder;
    glm::vec4 selectedBorderColor{1.0f};
    glm::vec4 defaultBorderColor{1.0f};

private:
    /// Lock, price and checkmark hidden, the default border, pressable.
    void Reset();

    std::string itemKey;
    EEquipmentStatus status = EEquipmentStatus::NotBought;
};

}  // namespace Velkor
