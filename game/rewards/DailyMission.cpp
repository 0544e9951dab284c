/*
 * Fills a mission definition from an asset, field by field, with its nested reward read by
 * ReadReward. Counts are given limits and enum values are matched by name, so the spellings listed
 * here are the ones the data must use.
 */
#include "game/rewards/DailyMission.h"

#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

constexpr int kMostCount = 1000000;

void ReadReward(const AssetReader& reader, MissionReward& reward) {
    reward.eRewardType = reader.Enum<ERewardType>(
        "eRewardType", {{"Currency", ERewardType::Currency}, {"Skin", ERewardType::Skin}});
    reward.Ammount = AssetValues::Integer(reader, "Ammount", 0, kMostCount);
    reward.Key = reader.String("Key", "");
    reward.dbKey = reader.String("dbKey", "");
    reward.SpriteFill = reader.String("SpriteFill", "");
    reward.SpriteOutLine = reader.String("SpriteOutLine", "");
    reward.Icon = reader.String("Icon", "");
}

}  // namespace

void ReadAsset(const AssetReader& reader, DailyMission& mission) {
    mission.key = reader.String("key");
    // DailyMissionsSystem finds a saved mission's definition again by this key.
    if (mission.key.empty()) reader.Fail("key", "must not be empty");
    mission.DesiredCnt = AssetValues::Integer(reader, "DesiredCnt", 1, kMostCount);
    // The enum's number also serves as an index into the finished-mission counters, so PopBalls
    // reads entry 3.
    mission.eDailtyMissionType = reader.Enum<EDailtyMissionType>(
        "eDailtyMissionType", {{"PlayMinuites", EDailtyMissionType::PlayMinuites},
                               {"CompleteLevels", EDailtyMissionType::CompleteLevels},
                               {"GetSkins", EDailtyMissionType::GetSkins},
                               {"PopBalls", EDailtyMissionType::PopBalls}});
    ReadReward(reader.Child("missionReward"), mission.missionReward);
    mission.Description = reader.String("Description");
}

}  // namespace Velkor
