#pragma once

#include <memory>
#include <vector>

#include "game/framework/ERewardType.h"
#include "game/framework/MissionReward.h"
#include "game/framework/RewardInfo.h"

namespace Velkor {

class DailyMissionsDB;
class ShopItemDB;

/// Completes reward templates into concrete rewards and hands out the callback that grants one.
class RewardCreator {
public:
    using Callback = RewardInfo::GrantCallback;

    /// Completes `missionReward` into coins (`ammount` of them) or a skin the player does not
    /// own yet and no other reward of this run offers, and returns its grant callback (nothing
    /// for a type that grants nothing). `missionRewardChanged` is the reward to use: the
    /// template itself, changed in place, or a new record. The callback grants what that record
    /// holds when it runs. Needs the inventory's Init; a skin grant also the equipment's.
    [[nodiscard]] static Callback GetRewardCallback(
        std::shared_ptr<MissionReward> missionReward,
        const std::vector<std::shared_ptr<ShopItemDB>>& shopItemDBs,
        const DailyMissionsDB& dailyMissionsDB, ERewardType eRewardType,
        std::shared_ptr<MissionReward>& missionRewardChanged, int ammount);
};

}  // namespace Velkor
