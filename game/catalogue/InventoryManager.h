#pragma once

#include <any>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "game/framework/MySingleton.h"

namespace Velkor {

/// What the player owns, which locked items they may buy, and which skins reward creation must
/// not offer again in this run. One instance for the whole run; Init replaces its content.
class InventoryManager : public MySingleton<InventoryManager> {
public:
    using AddedCallback = std::function<void(const std::string&)>;

    /// Copies the two lists into fresh sets, forgets every blocked key, keeps `onAdded`.
    void Init(const std::vector<std::string>& inventoryKeys, AddedCallback onAddedCallback,
              const std::vector<std::string>& unLockedItemKeys);

    bool HasItem(const std::string& itemKey) const { return inventory.contains(itemKey); }
    bool IsUnlocked(const std::string& itemKey) const { return unLockedItems.contains(itemKey); }
    /// Owns the key from now on; the added-callback runs even for a key already owned (with a
    /// warning), as the saved list is appended to by it.
    void AddItem(const std::string& itemKey);
    /// Neither owned nor already offered as a reward in this run.
    bool CanSetAsReward(const std::string& itemKey) const;
    void AddAsBlockedForReward(const std::string& itemKey) { blockedForRewards.insert(itemKey); }

private:
    friend class MySingleton<InventoryManager>;
    InventoryManager() = default;

    std::set<std::string> inventory;
    std::set<std::string> unLockedItems;
    AddedCallback onAdded;
    std::map<std::type_index, std::any> keyValuePairs;  // kept for callers; nothing reads it
    std::set<std::string> blockedForRewards;            // memory only, emptied by Init
};

}  // namespace Velkor
