/*
 * Turns a player record into ordered JSON and fills a record from such JSON. ToSavedJson builds
 * the tree from the ToJson helpers, one per nested record, and FromSavedJson walks the same tree
 * through the matching Read helpers. The two directions share nothing but the key names, so a key
 * has to be spelled alike in both. Ranges are checked on reading only: a value is written as it
 * stands, and one out of range is refused at the next load. The one reader passed down through the
 * calls gathers the refusals of the whole record.
 */
#include "game/framework/PlayerDataJson.h"

#include <cstdlib>
#include <string>

#include "engine/core/FloatText.h"

namespace Velkor {

namespace {

using Json = nlohmann::ordered_json;
using IntRange = JsonFieldReader::IntRange;
using FloatRange = JsonFieldReader::FloatRange;

constexpr IntRange kCount = JsonFieldReader::kCount;
// Both ends are accepted, so a reward type numbered outside Currency to Skin is refused on reading
// until this range is widened.
constexpr IntRange kRewardType{static_cast<int>(ERewardType::Currency),
                               static_cast<int>(ERewardType::Skin)};
// A bar is full at 1 and a won level adds a quarter; a full bar is claimed or refused on the
// screen that filled it, so no record the game writes holds 2 bars or more.
constexpr FloatRange kSkinProgress{0.0f, 2.0f};

// A float is written with the fewest digits that read back as the same float ("0.1", not
// "0.10000000149011612"), so a record saved, loaded and saved again keeps its text.
Json FloatJson(float value) {
    // The JSON value holds a double, and widening the float directly would carry its rounding
    // error into the text. Parsing the short text gives the double nearest to 0.1, which prints as
    // "0.1" and narrows back to the same float.
    return Json(std::strtod(engine::FloatText::Shortest(value).c_str(), nullptr));
}

Json ToJson(const MissionReward& reward) {
    Json j = Json::object();
    j["SpriteFill"] = reward.SpriteFill;
    j["SpriteOutLine"] = reward.SpriteOutLine;
    j["Icon"] = reward.Icon;
    j["eRewardType"] = static_cast<int>(reward.eRewardType);
    j["Ammount"] = reward.Ammount;
    j["Key"] = reward.Key;
    j["dbKey"] = reward.dbKey;
    return j;
}

// Serves both the banked rewards and those of the level in progress, so a field added here appears
// under both keys and needs its line in the matching Read.
Json ToJson(const RewardInfo& info) {
    Json j = Json::object();
    j["Money"] = info.Money;
    j["SkinProgress"] = FloatJson(info.SkinProgress);
    j["SkinReward"] = ToJson(info.SkinReward);
    j["KeysCount"] = info.KeysCount;
    return j;
}

Json ToJson(const ActiveMission& mission) {
    Json j = Json::object();
    j["missionKey"] = mission.missionKey;
    j["currentCnt"] = mission.currentCnt;
    j["DesiredCnt"] = mission.DesiredCnt;
    return j;
}

Json ToJson(const DailyInfo& info) {
    // Starts as an array because a default Json is null: with no missions the record must hold [],
    // since ReadObjectList refuses null and would note it as a problem.
    Json missions = Json::array();
    for (const ActiveMission& m : info.CurrentMissions) missions.push_back(ToJson(m));
    Json j = Json::object();
    j["LastDailyMissionsUpdateDateTimeString"] = info.LastDailyMissionsUpdateDateTimeString;
    j["firstDayForDailyRewardDateTimeString"] = info.firstDayForDailyRewardDateTimeString;
    j["finishedMissionsTypesCount"] = Json(info.finishedMissionsTypesCount);
    j["finishedMissionsTypesNames"] = Json(info.finishedMissionsTypesNames);
    j["CurrentMissions"] = std::move(missions);
    return j;
}

// The pictures of a stored reward are only ever written; a value of another form than text
// (an older engine's object reference) is simply not read back.
void ReadPicture(const Json& object, const char* key, std::string& field) {
    // Looked up without the reader, so a picture of another form is not listed among its problems.
    auto it = object.find(key);
    if (it != object.end() && it->is_string()) field = it->get<std::string>();
}

void Read(const Json& j, MissionReward& reward, JsonFieldReader& reader) {
    ReadPicture(j, "SpriteFill", reward.SpriteFill);
    ReadPicture(j, "SpriteOutLine", reward.SpriteOutLine);
    ReadPicture(j, "Icon", reward.Icon);
    // The reader fills an int, not an enum, so the type goes through a local. It starts from the
    // present value: when the key is absent or refused, the cast below puts back what was there.
    int type = static_cast<int>(reward.eRewardType);
    reader.Read(j, "eRewardType", type, kRewardType);
    reward.eRewardType = static_cast<ERewardType>(type);
    reader.Read(j, "Ammount", reward.Ammount, kCount);
    reader.Read(j, "Key", reward.Key);
    reader.Read(j, "dbKey", reward.dbKey);
}

void Read(const Json& j, RewardInfo& info, JsonFieldReader& reader) {
    reader.Read(j, "Money", info.Money, kCount);
    reader.Read(j, "SkinProgress", info.SkinProgress, kSkinProgress);
    // ReadObject puts "SkinReward" on the reader's path while the lambda runs, so a bad amount is
    // noted as, say, "rewardInfo.SkinReward.Ammount".
    reader.ReadObject(j, "SkinReward", [&](const Json& s) { Read(s, info.SkinReward, reader); });
    reader.Read(j, "KeysCount", info.KeysCount, kCount);
}

void Read(const Json& j, DailyInfo& info, JsonFieldReader& reader) {
    reader.Read(j, "LastDailyMissionsUpdateDateTimeString",
                info.LastDailyMissionsUpdateDateTimeString);
    reader.Read(j, "firstDayForDailyRewardDateTimeString",
                info.firstDayForDailyRewardDateTimeString);
    reader.Read(j, "finishedMissionsTypesCount", info.finishedMissionsTypesCount, kCount);
    reader.Read(j, "finishedMissionsTypesNames", info.finishedMissionsTypesNames);
    // The stored list replaces the old one instead of merging with it. Each element starts as a
    // default ActiveMission, so a mission without "currentCnt" gets the default count, not that of
    // the mission formerly at its index. A refused count costs only that field; an element that is
    // not an object costs the whole list.
    reader.ReadObjectList(j, "CurrentMissions", info.CurrentMissions,
                          [&](const Json& m, ActiveMission& mission) {
                              reader.Read(m, "missionKey", mission.missionKey);
                              reader.Read(m, "currentCnt", mission.currentCnt, kCount);
                              reader.Read(m, "DesiredCnt", mission.DesiredCnt, kCount);
                          });
}

}  // namespace

// Keys come out in the order they are assigned, because ordered_json keeps insertion order.
// Renaming one makes the value in existing records an unknown key, which loading skips without
// noting a problem.
Json ToSavedJson(const PlayerData& data) {
    Json j = Json::object();
    j["useHaptic"] = data.useHaptic;
    j["currentLevelIndex"] = data.currentLevelIndex;
    j["completedLevelCount"] = data.completedLevelCount;
    j["levelCount"] = data.levelCount;
    j["Currencies"] = Json::object({{"_money", data.Currencies.money()}});
    j["Inventory"] = Json(data.Inventory);
    j["Equipment"] = Json(data.Equipment);
    j["UnlockedItems"] = Json(data.UnlockedItems);
    j["DailyInfo"] = ToJson(data.DailyInfo);
    j["rewardInfo"] = ToJson(data.rewardInfo);
    j["LevelRewardInfo"] = ToJson(data.LevelRewardInfo);
    j["useSound"] = data.useSound;
    j["DailyReward"] = Json::object(
        {{"lastClaimedDay", data.DailyReward.lastClaimedDay}, {"streak", data.DailyReward.streak}});
    return j;
}

// Works in place: an absent or refused key keeps what `data` held before the call, so the caller's
// starting values serve as the defaults. One bad field does not stop the rest from loading.
void FromSavedJson(const Json& json, PlayerData& data, JsonFieldReader& reader) {
    reader.Read(json, "useHaptic", data.useHaptic);
    reader.Read(json, "currentLevelIndex", data.currentLevelIndex, kCount);
    reader.Read(json, "completedLevelCount", data.completedLevelCount, kCount);
    reader.Read(json, "levelCount", data.levelCount, kCount);
    reader.ReadObject(json, "Currencies", [&](const Json& c) {
        // Coins never go below zero in play: a negative balance is a damaged record's.
        int money = data.Currencies.money();
        reader.Read(c, "_money", money, kCount);
        // The balance is reached through money() and SetMoney(), so it is read by way of a local.
        // After a refused -5 the local still holds the old balance, and setting it changes
        // nothing.
        data.Currencies.SetMoney(money);
    });
    reader.Read(json, "Inventory", data.Inventory);
    reader.Read(json, "Equipment", data.Equipment);
    reader.Read(json, "UnlockedItems", data.UnlockedItems);
    reader.ReadObject(json, "DailyInfo", [&](const Json& d) { Read(d, data.DailyInfo, reader); });
    reader.ReadObject(json, "rewardInfo", [&](const Json& r) { Read(r, data.rewardInfo, reader); });
    reader.ReadObject(json, "LevelRewardInfo",
                      [&](const Json& r) { Read(r, data.LevelRewardInfo, reader); });
    reader.Read(json, "useSound", data.useSound);
    reader.ReadObject(json, "DailyReward", [&](const Json& r) {
        // Read with no range of its own, unlike the streak, which is refused below 0.
        reader.Read(r, "lastClaimedDay", data.DailyReward.lastClaimedDay);
        reader.Read(r, "streak", data.DailyReward.streak, kCount);
    });
}

}  // namespace Velkor
