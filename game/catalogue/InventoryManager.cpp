/*
 * Holds the owned, unlocked and reward-blocked item keys as sets, and passes each added key on to
 * a callback.
 */
#include "game/catalogue/InventoryManager.h"

#include "engine/core/Log.h"

namespace Velkor {

void InventoryManager::Init(const std::vector<std::string>& inventoryKeys,
                            AddedCallback onAddedCallback,
                            const std::vector<std::string>& unLockedItemKeys) {
    // A key repeated in the saved list collapses to one entry here; the list itself is not
    // altered.
    inventory = std::set<std::string>(inventoryKeys.begin(), inventoryKeys.end());
    unLockedItems = std::set<std::string>(unLockedItemKeys.begin(), unLockedItemKeys.end());
    blockedForRewards.clear();
    onAdded = std::move(onAddedCallback);
}

void InventoryManager::AddItem(const std::string& itemKey) {
    if (HasItem(itemKey))
        engine::Log::Warning("Trying to add item, already added! key: " + itemKey);
    inventory.insert(itemKey);
    // Runs after the insert, so a callback that asks HasItem already sees the key as owned.
    if (onAdded) onAdded(itemKey);
}

bool InventoryManager::CanSetAsReward(const std::string& itemKey) const {
    return !HasItem(itemKey) && !blockedForRewards.contains(itemKey);
}

}  // namespace Velkor
