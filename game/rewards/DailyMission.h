#pragma once

#include <string>

#include "game/framework/MissionReward.h"
#include "game/rewards/EDailtyMissionType.h"

namespace Velkor {

class AssetReader;

/// A mission definition: what it counts, how many, and the reward template it pays.
class DailyMission {
public:
    /// The reward template has no picture yet, so reward creation must still complete it.
    bool NeedToBeUpdated() const { return missionReward.SpriteFill.empty(); }

    std::string key;
    int DesiredCnt = 0;
    EDailtyMissionType eDailtyMissionType = EDailtyMissionType::PlayMinuites;
    MissionReward missionReward;
    std::string Description;
};

/// Reads "key", "DesiredCnt", "eDailtyMissionType" (by name), "Description" and the reward
/// "missionReward" ("eRewardType" by name, "Ammount", optional "Key", "dbKey" and pictures).
void ReadAsset(const AssetReader& reader, DailyMission& mission);

}  // namespace Velkor
