#pragma once

#include <string>
#include <vector>

#include "game/framework/Currencies.h"
#include "game/framework/DailyInfo.h"
#include "game/framework/DailyRewardInfo.h"
#include "game/framework/IInjectable.h"
#include "game/framework/RewardInfo.h"

namespace Velkor {

/// The player's saved progress. The fields are stored in this order under their own names.
class PlayerData : public IInjectable {
public:
    bool useHaptic = true;
    int currentLevelIndex = 0;
    int completedLevelCount = 0;
    int levelCount = 0;
    Velkor::Currencies Currencies;
    std::vector<std::string> Inventory;
    std::vector<std::string> Equipment;  // equipped item key per equipment slot
    std::vector<std::string> UnlockedItems;
    Velkor::DailyInfo DailyInfo;
    RewardInfo rewardInfo;        // banked rewards
    RewardInfo LevelRewardInfo;   // keys of the level in progress
    bool useSound = true;         // sound effects on; a record without it reads as on
    DailyRewardInfo DailyReward;  // a record without it has never claimed one
};

}  // namespace Velkor
