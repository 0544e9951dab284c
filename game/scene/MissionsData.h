#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "game/rewards/DailyMissionsSystem.h"

namespace Velkor {

/// The daily missions as designers tune them in "rewards/missions.json": how many make a new
/// set, and the whole hours a set lasts (it is renewed once more than that many have passed);
/// and the daily reward's coins for each day of a streak ("dailyRewardCoins", optional).
struct MissionsData {
    static constexpr const char* kFile = "rewards/missions.json";

    DailyMissionsSystem::Tuning missions;
    std::vector<int> dailyRewardCoins = {100, 150, 200, 250, 300, 400, 600};  // day 1, 2, ...

    /// Reads `assetsFolder`/kFile; a missing file or a bad field throws the AssetError naming it.
    [[nodiscard]] static MissionsData Load(const std::filesystem::path& assetsFolder);
    /// The same from the file's text.
    [[nodiscard]] static MissionsData Parse(std::string_view text);
};

}  // namespace Velkor
