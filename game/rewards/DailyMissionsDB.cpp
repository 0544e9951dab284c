/*
 * Loads the mission definitions and looks them up by a scan in list order. Load and Parse differ
 * only in where the JSON comes from; both end in Checked, so a database they return has a first
 * coin mission with a picture.
 */
#include "game/rewards/DailyMissionsDB.h"

#include "game/framework/AssetLoader.h"
#include "game/framework/DatabaseLoader.h"

namespace Velkor {

namespace {

std::shared_ptr<DailyMissionsDB> Checked(std::shared_ptr<DailyMissionsDB> db) {
    // Only the first coin mission is tested; a later one may lack its picture.
    const DailyMission* coins = db->FirstCurrencyMission();
    if (!coins)
        throw AssetError(DailyMissionsDB::kFile, "elements",
                         "needs a mission whose reward is Currency (the coin pictures)");
    // Without a picture every coin reward would be taken for an unfinished skin template.
    if (coins->missionReward.SpriteFill.empty())
        throw AssetError(DailyMissionsDB::kFile, "missionReward.SpriteFill",
                         "the first coin mission needs the coin picture");
    return db;
}

}  // namespace

// The pointer aims into elementsList, so adding or removing definitions can leave it dangling.
DailyMission* DailyMissionsDB::TryGetElementByKey(const std::string& missionKey) {
    for (DailyMission& mission : elementsList) {
        if (mission.key == missionKey) return &mission;
    }
    return nullptr;
}

const DailyMission* DailyMissionsDB::FirstCurrencyMission() const {
    for (const DailyMission& mission : elementsList) {
        if (mission.missionReward.eRewardType == ERewardType::Currency) return &mission;
    }
    return nullptr;
}

std::shared_ptr<DailyMissionsDB> DailyMissionsDB::Load(const std::filesystem::path& assetsFolder) {
    const nlohmann::json document = AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow();
    // A failed read or conversion throws in ValueOrThrow, before Checked uses the pointer.
    return Checked(DatabaseLoader<DailyMissionsDB>::FromJson(document, kFile).ValueOrThrow());
}

std::shared_ptr<DailyMissionsDB> DailyMissionsDB::Parse(std::string_view text) {
    return Checked(DatabaseLoader<DailyMissionsDB>::Parse(text, kFile).ValueOrThrow());
}

}  // namespace Velkor
