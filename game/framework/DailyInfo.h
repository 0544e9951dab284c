#pragma once

#include <string>
#include <vector>

#include "game/framework/ActiveMission.h"

namespace Velkor {

/// The saved state of the daily missions.
class DailyInfo {
public:
    std::string LastDailyMissionsUpdateDateTimeString;  // UTC moment of the last renewal
    std::string firstDayForDailyRewardDateTimeString;   // reserved
    std::vector<int> finishedMissionsTypesCount;        // parallel to the names below
    std::vector<std::string> finishedMissionsTypesNames;
    std::vector<ActiveMission> CurrentMissions;
};

}  // namespace Velkor
