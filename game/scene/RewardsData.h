#pragma once

#include <filesystem>
#include <memory>

#include "game/catalogue/ShopCatalogue.h"
#include "game/rewards/DailyMissionsDB.h"

namespace Velkor {

/// What rewards are made of: the two skin catalogues ("shop/") and the mission definitions
/// whose first coin mission gives every coin reward its pictures ("rewards/").
struct RewardsData {
    ShopCatalogue catalogue;
    std::shared_ptr<DailyMissionsDB> dailyMissionsDB;

    /// Reads all three files; a bad one (a key repeated over the catalogues included) throws
    /// the AssetError naming the file and the field, which stops start-up.
    [[nodiscard]] static RewardsData Load(const std::filesystem::path& assetsFolder);
};

}  // namespace Velkor
