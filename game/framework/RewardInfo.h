#pragma once

#include <functional>

#include "game/framework/MissionOverArgs.h"
#include "game/framework/MissionReward.h"

namespace Velkor {

/// Coins, skin progress and keys: earned in a level, or banked by the player.
class RewardInfo {
public:
    using GrantCallback = std::function<void(const void* sender, MissionOverArgs& args)>;

    int Money = 0;
    float SkinProgress = 0.0f;  // 1.0 = the next skin is complete
    MissionReward SkinReward;
    GrantCallback SkinRewardCallback;  // never stored
    int KeysCount = 0;
};

}  // namespace Velkor
