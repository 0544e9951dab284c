/*
 * Loads the catalogue, then the missions; braced initialisation fixes that order.
 */
#include "game/scene/RewardsData.h"

namespace Velkor {

RewardsData RewardsData::Load(const std::filesystem::path& assetsFolder) {
    return RewardsData{ShopCatalogue::Load(assetsFolder), DailyMissionsDB::Load(assetsFolder)};
}

}  // namespace Velkor
