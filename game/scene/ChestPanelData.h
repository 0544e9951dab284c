#pragma once

#include <filesystem>
#include <string_view>

#include "game/rewards/ChestCompositePanel.h"

namespace Velkor {

/// The chest panel of a win as designers tune it in "rewards/chests.json": the grid, the key
/// slots and their fill, what the chests hold, and the keys a rewarded video gives.
struct ChestPanelData {
    static constexpr const char* kFile = "rewards/chests.json";

    int chests = 9;   // chests of the grid
    int columns = 3;  // chests per row
    int keySlots = 3;
    float fillAmmountDuration = 0.35f;  // seconds one key slot takes to fill
    float fillAmmountPause = 0.25f;     // slot i starts filling i times this late
    int skinsPerGrid = 1;               // chests that hold a skin
    int minGold = 50;                   // coin draw of a chest: minGold <= g < maxGold
    int maxGold = 400;
    int percision = 50;    // coins are rounded down to a multiple of it
    int prizeCoins = 500;  // the prize chest's coins once no skin is left to give
    int keyForChest = 3;   // keys a watched video gives

    /// Reads `assetsFolder`/kFile. A bad field, or a grid that the starting keys plus whole
    /// rounds of video keys cannot open to the last chest, throws the AssetError naming it.
    [[nodiscard]] static ChestPanelData Load(const std::filesystem::path& assetsFolder);
    /// The same from the file's text.
    [[nodiscard]] static ChestPanelData Parse(std::string_view text);
};

}  // namespace Velkor
