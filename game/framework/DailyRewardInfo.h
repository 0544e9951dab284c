#pragma once

#include <string>

namespace Velkor {

/// The saved state of the daily reward: the last day it was claimed and the days in a row.
class DailyRewardInfo {
public:
    std::string lastClaimedDay;  // UTC date of the last claim, "2027-01-03"; "" before the first
    int streak = 0;              // days in a row up to and including that day
};

}  // namespace Velkor
