#pragma once

#include <string>

namespace Orvane {

/// One platform's entry of the ad settings: the mediation service's key and the ad units.
struct GameConfiguration {
    std::string MediationAppId;  // the service's key: never logged
    std::string BannerId;
    std::string InterstitialId;
    std::string RewardedVideoId;
};

}  // namespace Orvane
