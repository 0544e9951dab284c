#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/catalogue/ShopItemDB.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// Writes into the player's unlocked list every locked skin whose milestone the record has
/// reached (levels won, daily missions claimed, days of the daily reward in a row), so that the
/// shop that starts after it sells them. Runs before the shop on each scene load.
class SkinUnlockSystem : public GameSystem, public IIniting {
public:
    void OnInit() override;

    /// How far `player` has come towards the kind of milestone `unlock` names.
    static int Progress(const PlayerData& player, const SkinUnlock& unlock);
    /// Whether `player` has reached the milestone of `unlock` (never for an item without one).
    static bool Reached(const PlayerData& player, const SkinUnlock& unlock);
    /// Appends to `player.UnlockedItems` each item of `dbs` whose milestone is reached and that
    /// is not listed yet; returns the keys appended, in catalogue order.
    static std::vector<std::string> Apply(PlayerData& player,
                                          const std::vector<std::shared_ptr<ShopItemDB>>& dbs);

    // Scene-set.
    std::vector<std::shared_ptr<ShopItemDB>> shopItemDBs;
};

}  // namespace Velkor
