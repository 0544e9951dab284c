/*
 * Requests the banner at init, unless levelCount is at most 1 or no advertisement component
 * exists.
 */
#include "game/ads/BannerSystem.h"

#include "game/ads/OrvaneSDK.h"

namespace Orvane {

void BannerSystem::OnInit() {
    if (player->levelCount <= 1) return;
    if (auto* ads = TamsaSDK::OrvaneSDK::Advertisement()) ads->ShowBanner();
}

}  // namespace Orvane
