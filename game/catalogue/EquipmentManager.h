#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/MySingleton.h"

namespace Velkor {

/// Which item is worn in each slot. The slot array is the player record's own, so an equip is
/// in the record at once. One instance for the whole run; Init replaces its content.
class EquipmentManager : public MySingleton<EquipmentManager> {
public:
    using UnEquipCallback = std::function<void()>;
    using EquippedCallback =
        std::function<void(const std::string& slotKey, const std::string& itemKey)>;

    /// Maps slot key i to slot i and works on `equipment` itself (shared, so the record's array
    /// outlives a scene reload that drops the record), padded with "" to one entry per slot.
    /// A repeated slot key is the caller's error: the first one keeps the index.
    void Init(const std::vector<std::string>& equipmentSlotsKeys,
              EquippedCallback onEquippedCallback,
              std::shared_ptr<std::vector<std::string>> equipment);
    /// Wears `equipmentKey` in the slot; the item it replaces (even the same one) gets its
    /// un-equip callback once, and `onUnEquip` is kept for this one.
    void Equip(const std::string& equipmentKey, const std::string& equipmentSlotKey,
               UnEquipCallback onUnEquip);
    /// The slot's index; an unknown key warns and gives slot 0.
    int GetEquipmentID(const std::string& equipmentSlotKey) const;
    /// The item worn in the slot, "" when it is empty.
    std::string EquippedAtSlot(const std::string& dbKey) const;

private:
    friend class MySingleton<EquipmentManager>;
    EquipmentManager() = default;

    void UnEquip(size_t id);

    std::map<std::string, int> slotToIDDict;
    std::shared_ptr<std::vector<std::string>> equipmentNames;  // the player record's array
    std::vector<UnEquipCallback> unEquipCallbacks;             // one per slot, may be empty
    EquippedCallback onEquipped;
};

}  // namespace Velkor
