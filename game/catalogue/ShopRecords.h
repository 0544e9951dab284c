#pragma once

#include <memory>

#include "game/catalogue/ShopCatalogue.h"
#include "game/framework/PlayerData.h"

namespace Velkor {

/// Binds the inventory and the equipment to the player record, as the shop does when its state
/// starts: the record's equipment gets one entry per catalogue slot, an added item is appended
/// to the record's inventory, and an equip writes into the record's equipment.
class ShopRecords {
public:
    /// Also clears every slot whose saved item is not an owned item of that slot's catalogue
    /// (a key from an older catalogue, or a hand-edited record), with a warning: nothing would
    /// show it. Unknown keys stay in the inventory list, where they are harmless.
    static void InitManagers(const ShopCatalogue& catalogue, std::shared_ptr<PlayerData> player);
    /// Hands out each default item whose slot is empty: owned and worn, as the shop does when it
    /// first shows it, so that rewards never offer an item the player gets for free.
    static void GiveDefaultItems(const ShopCatalogue& catalogue);
    /// The status the shop shows for `item` of catalogue `dbKey`, from the managers as they
    /// are (a default item not handed out yet reads as for sale until the shop gives it).
    static EEquipmentStatus StatusOf(const ShopItemData& item, const std::string& dbKey);
};

}  // namespace Velkor
