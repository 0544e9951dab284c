/*
 * Tracks the item worn in each slot inside an array shared with the caller, and runs a stored
 * callback when an item is replaced. Init turns slot keys into indexes, and one index addresses
 * both the names and the un-equip callbacks. Equip empties an occupied slot through UnEquip, then
 * writes the new key and reports it. Init has to come first, because the other calls work on the
 * array it stores.
 */
#include "game/catalogue/EquipmentManager.h"

#include <cassert>

#include "engine/core/Log.h"

namespace Velkor {

void EquipmentManager::Init(const std::vector<std::string>& equipmentSlotsKeys,
                            EquippedCallback onEquippedCallback,
                            std::shared_ptr<std::vector<std::string>> equipment) {
    slotToIDDict.clear();
    for (size_t i = 0; i < equipmentSlotsKeys.size(); ++i)
        slotToIDDict.emplace(equipmentSlotsKeys[i], static_cast<int>(i));
    // Grows the array but does not shrink it: a longer one keeps its surplus entries.
    if (equipment && equipment->size() < equipmentSlotsKeys.size())
        equipment->resize(equipmentSlotsKeys.size());
    equipmentNames = std::move(equipment);
    // Callbacks left from an earlier Init are dropped without being run.
    unEquipCallbacks.assign(equipmentSlotsKeys.size(), nullptr);
    onEquipped = std::move(onEquippedCallback);
}

void EquipmentManager::Equip(const std::string& equipmentKey, const std::string& equipmentSlotKey,
                             UnEquipCallback onUnEquip) {
    assert(equipmentNames && "Equip before Init");
    // With assert compiled out, this return also keeps the fallback index 0 from reaching into an
    // empty array.
    if (!equipmentNames || equipmentNames->empty()) return;
    const auto id = static_cast<size_t>(GetEquipmentID(equipmentSlotKey));
    // Has to precede the write below, since UnEquip clears this same entry.
    if (!(*equipmentNames)[id].empty()) UnEquip(id);
    (*equipmentNames)[id] = equipmentKey;
    if (id < unEquipCallbacks.size()) unEquipCallbacks[id] = std::move(onUnEquip);
    if (onEquipped) onEquipped(equipmentSlotKey, equipmentKey);
}

void EquipmentManager::UnEquip(size_t id) {
    (*equipmentNames)[id].clear();
    if (id >= unEquipCallbacks.size()) return;
    // Taken out first: the callback may equip again, and must be called only once.
    UnEquipCallback callback = std::move(unEquipCallbacks[id]);
    unEquipCallbacks[id] = nullptr;
    if (callback) callback();
}

int EquipmentManager::GetEquipmentID(const std::string& equipmentSlotKey) const {
    const auto it = slotToIDDict.find(equipmentSlotKey);
    if (it != slotToIDDict.end()) return it->second;
    engine::Log::Warning("No equipment slot with key: " + equipmentSlotKey + " was found!!!");
    return 0;
}

std::string EquipmentManager::EquippedAtSlot(const std::string& dbKey) const {
    assert(equipmentNames && "EquippedAtSlot before Init");
    if (!equipmentNames || equipmentNames->empty()) return "";
    return (*equipmentNames)[static_cast<size_t>(GetEquipmentID(dbKey))];
}

}  // namespace Velkor
