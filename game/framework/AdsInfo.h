#pragma once

namespace Velkor {

/// Advertising bookkeeping of one scene load.
class AdsInfo {
public:
    float lastTimeSinceStartupWatchedAds = 0.0f;  // real seconds since start-up
    bool RewardWatched = false;
};

}  // namespace Velkor
