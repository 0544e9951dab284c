/*
 * Loads the advertising settings first, then the constants, from one assets folder.
 */
#include "game/scene/AdsData.h"

namespace Velkor {

AdsData AdsData::Load(const std::filesystem::path& assetsFolder) {
    return {Orvane::GameInfos::Load(assetsFolder),
            Orvane::OrvaneCustomConstants::Load(assetsFolder)};
}

}  // namespace Velkor
