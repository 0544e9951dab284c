/*
 * Turns the missions file into a checked MissionsData. Load and Parse differ only in where the
 * JSON comes from; both end in FromDocument, so the same ranges hold for a file and for plain
 * text.
 */
#include "game/scene/MissionsData.h"

#include <string>

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

// The mission screen has a row for each mission of a set.
constexpr int kMostMissions = 5;
// A year of hours: 24 * 365 = 8760.
constexpr int kMostHours = 24 * 365;
// A card per day fits two rows of the panel.
constexpr size_t kMostRewardDays = 8;
constexpr int kMostRewardCoins = 100000;

// A streak's day past the table pays its last entry.
void ReadDailyRewardCoins(const AssetReader& reader, MissionsData& data) {
    // Without the field, the seven default amounts of MissionsData stay.
    if (!reader.Has("dailyRewardCoins")) return;
    const nlohmann::json& list = reader.Node().at("dailyRewardCoins");
    if (!list.is_array() || list.empty() || list.size() > kMostRewardDays)
        reader.Fail("dailyRewardCoins",
                    "must be a list of 1 to " + std::to_string(kMostRewardDays) + " coin amounts");
    // Drops the defaults first; otherwise the file's amounts would follow them as days 8 and on.
    data.dailyRewardCoins.clear();
    for (const nlohmann::json& coins : list) {
        // The type is tested before the value is read, so 100.5 or "100" is refused and not
        // converted. Reading as long long keeps a number too big for int, such as 5000000000, from
        // wrapping before the range check.
        if (!coins.is_number_integer() || coins.get<long long>() < 1 ||
            coins.get<long long>() > kMostRewardCoins)
            reader.Fail("dailyRewardCoins",
                        "each day pays 1 to " + std::to_string(kMostRewardCoins) + " coins");
        data.dailyRewardCoins.push_back(coins.get<int>());
    }
}

MissionsData FromDocument(const nlohmann::json& json) {
    const AssetReader reader(json, MissionsData::kFile);
    MissionsData data;
    data.missions.concurrentActiveMissionsCnt =
        AssetValues::Integer(reader, "concurrentActiveMissionsCnt", 1, kMostMissions);
    data.missions.hoursToUpdateMissions =
        AssetValues::Integer(reader, "hoursToUpdateMissions", 0, kMostHours);
    ReadDailyRewardCoins(reader, data);
    // Comes after the known fields have been read.
    reader.RejectUnknownFields();
    return data;
}

}  // namespace

MissionsData MissionsData::Load(const std::filesystem::path& assetsFolder) {
    return FromDocument(AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow());
}

MissionsData MissionsData::Parse(std::string_view text) {
    return FromDocument(AssetLoader::ParseJson(text, kFile).ValueOrThrow());
}

}  // namespace Velkor
