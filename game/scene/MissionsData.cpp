#include "game/scene/MissionsData.h"

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

// The mission screen has a row for each mission of a set.
constexpr int kMostMissions = 5;
constexpr int kMostHours = 24 * 365;

MissionsData FromDocument(const nlohmann::json& json) {
    const AssetReader reader(json, MissionsData::kFile);
    MissionsData data;
    data.missions.concurrentActiveMissionsCnt =
        AssetValues::Integer(reader, "concurrentActiveMissionsCnt", 1, kMostMissions);
    data.missions.hoursToUpdateMissions =
        AssetValues::Integer(reader, "hoursToUpdateMissions", 0, kMostHours);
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
