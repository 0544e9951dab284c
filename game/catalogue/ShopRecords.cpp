/*
 * Connects the player record with the inventory and equipment singletons, and derives an item's
 * shop status from them. InitManagers has to run before the other two, which read those
 * singletons. GiveDefaultItems then changes the record through them: AddItem appends to its
 * inventory list and Equip writes into its equipment array.
 */
#include "game/catalogue/ShopRecords.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/catalogue/EquipmentManager.h"
#include "game/catalogue/InventoryManager.h"

namespace Velkor {

namespace {

// Indexes player.Equipment by catalogue slot and asks the inventory about ownership, so the array
// must already be padded and the inventory initialised.
void ClearUnknownEquipment(const ShopCatalogue& catalogue, PlayerData& player) {
    const InventoryManager& inventory = InventoryManager::GetInstance();
    for (size_t slot = 0; slot < catalogue.shopItemDBs.size(); ++slot) {
        std::string& key = player.Equipment[slot];
        if (key.empty() || (catalogue.shopItemDBs[slot]->Holds(key) && inventory.HasItem(key)))
            continue;
        engine::Log::Warning("Saved equipment '" + key + "' of slot " +
                             catalogue.shopItemDBs[slot]->DBKey() +
                             " is not an owned item of it; the slot is emptied");
        key.clear();
    }
}

}  // namespace

void ShopRecords::InitManagers(const ShopCatalogue& catalogue, std::shared_ptr<PlayerData> player) {
    const std::vector<std::string> slots = catalogue.SlotKeys();
    if (player->Equipment.size() < slots.size()) player->Equipment.resize(slots.size());
    // The callback holds a share of the record, so the record lives at least as long as the
    // inventory keeps the callback.
    InventoryManager::GetInstance().Init(
        player->Inventory, [player](const std::string& key) { player->Inventory.push_back(key); },
        player->UnlockedItems);
    ClearUnknownEquipment(catalogue, *player);
    // The equipment works on the record's own array; sharing the record keeps it alive.
    EquipmentManager::GetInstance().Init(
        slots, nullptr, std::shared_ptr<std::vector<std::string>>(player, &player->Equipment));
}

void ShopRecords::GiveDefaultItems(const ShopCatalogue& catalogue) {
    InventoryManager& inventory = InventoryManager::GetInstance();
    EquipmentManager& equipment = EquipmentManager::GetInstance();
    for (const auto& db : catalogue.shopItemDBs) {
        for (const ShopItemData& item : db->GetElements()) {
            // Equip fills the slot, so of several default items in one catalogue the first in
            // order is worn and the later ones are skipped without being added.
            if (!item.IsDefault() || !equipment.EquippedAtSlot(db->DBKey()).empty()) continue;
            if (!inventory.HasItem(item.ItemKey())) inventory.AddItem(item.ItemKey());
            equipment.Equip(item.ItemKey(), db->DBKey(), nullptr);
        }
    }
}

EEquipmentStatus ShopRecords::StatusOf(const ShopItemData& item, const std::string& dbKey) {
    const InventoryManager& inventory = InventoryManager::GetInstance();
    const std::string& key = item.ItemKey();
    // Ownership is tested before the lock: a locked-by-default item reads Locked, then NotBought
    // once its key is unlocked, and Bought or Equipped once owned, whatever the lock says.
    if (!inventory.HasItem(key)) {
        return item.IsLockedByDefault() && !inventory.IsUnlocked(key) ? EEquipmentStatus::Locked
                                                                      : EEquipmentStatus::NotBought;
    }
    return EquipmentManager::GetInstance().EquippedAtSlot(dbKey) == key ? EEquipmentStatus::Equipped
                                                                        : EEquipmentStatus::Bought;
}

}  // namespace Velkor
