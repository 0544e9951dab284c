/*
 * Turns milestones in the player's record into entries of the unlocked list. At init, Apply walks
 * the scene's catalogues, asks Reached about each locked item and returns the keys it appended.
 * Those keys are logged, and the game is saved only when there is at least one, so a load without
 * news writes nothing.
 */
#include "game/shop/SkinUnlockSystem.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "game/framework/Bootstrap.h"

namespace Velkor {

void SkinUnlockSystem::OnInit() {
    if (!player) return;
    const std::vector<std::string> unlocked = Apply(*player, shopItemDBs);
    for (const std::string& key : unlocked) engine::Log::Info("Skin unlocked: " + key);
    if (!unlocked.empty()) Bootstrap::SaveGame();
}

int SkinUnlockSystem::Progress(const PlayerData& player, const SkinUnlock& unlock) {
    if (unlock.level > 0) return player.completedLevelCount;
    if (unlock.missions > 0) {
        // One count per claimed mission, kept by type.
        const std::vector<int>& counts = player.DailyInfo.finishedMissionsTypesCount;
        // A negative count adds nothing, so it cannot cancel claims of another type: {3, -1} gives
        // 3.
        return std::accumulate(counts.begin(), counts.end(), 0,
                               [](int sum, int count) { return sum + std::max(0, count); });
    }
    if (unlock.streak > 0) return player.DailyReward.streak;
    return 0;
}

bool SkinUnlockSystem::Reached(const PlayerData& player, const SkinUnlock& unlock) {
    if (!unlock.Any()) return false;
    // With only missions = 5 set, the largest of the three is 5, and claimed counts {2, 0, 3} sum
    // to just enough.
    const int needed = std::max({unlock.level, unlock.missions, unlock.streak});
    return Progress(player, unlock) >= needed;
}

std::vector<std::string> SkinUnlockSystem::Apply(
    PlayerData& player, const std::vector<std::shared_ptr<ShopItemDB>>& dbs) {
    std::vector<std::string> added;
    std::vector<std::string>& list = player.UnlockedItems;
    for (const auto& db : dbs) {
        for (const ShopItemData& item : db->GetElements()) {
            if (!item.IsLockedByDefault() || !Reached(player, item.unlock)) continue;
            // Keys pushed earlier in this run are searched too, so an item found in two catalogues
            // is added once.
            if (std::find(list.begin(), list.end(), item.ItemKey()) != list.end()) continue;
            list.push_back(item.ItemKey());
            added.push_back(item.ItemKey());
        }
    }
    return added;
}

}  // namespace Velkor
