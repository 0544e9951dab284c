#include "game/scene/ChestPanelData.h"

#include <algorithm>
#include <string>

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

using AssetValues::Integer;

constexpr int kMostChests = 30;
constexpr int kMostSlots = 10;
constexpr int kMostCoins = 100000;
constexpr float kMostSeconds = 10.0f;

// Each key opens one chest, the first round with the starting keys, every later round with the
// keys of one video: a count between two rounds leaves the last chests with keys and nothing
// to open them for, or no way to leave the panel.
void CheckReachable(const AssetReader& reader, const ChestPanelData& data) {
    const int afterStart = data.chests - ChestCompositePanel::kKeysToOpen;
    if (afterStart < 0 || afterStart % data.keyForChest != 0)
        reader.Fail("chests", std::to_string(data.chests) + " chests cannot be opened by " +
                                  std::to_string(ChestCompositePanel::kKeysToOpen) +
                                  " starting keys plus whole rounds of keyForChest (" +
                                  std::to_string(data.keyForChest) + ") keys");
}

void ReadCoins(const AssetReader& reader, ChestPanelData& data) {
    const glm::vec2 range = AssetValues::Vector2(reader, "coins", static_cast<float>(kMostCoins));
    data.minGold = static_cast<int>(range.x);
    data.maxGold = static_cast<int>(range.y);
    if (static_cast<float>(data.minGold) != range.x || static_cast<float>(data.maxGold) != range.y)
        reader.Fail("coins", "must be whole numbers");
    if (data.minGold < 1 || data.maxGold <= data.minGold)
        reader.Fail("coins", "must be [least, most] with 1 <= least < most (most is never drawn)");
    // No chest may round down to nothing.
    data.percision = Integer(reader, "percision", 1, data.minGold);
}

ChestPanelData FromDocument(const nlohmann::json& json) {
    const AssetReader reader(json, ChestPanelData::kFile);
    ChestPanelData data;
    data.chests = Integer(reader, "chests", 1, kMostChests);
    data.columns = Integer(reader, "columns", 1, 6);
    data.keyForChest = Integer(reader, "keyForChest", 1, kMostSlots);
    // Room for the starting keys and for a video's keys.
    data.keySlots =
        Integer(reader, "keySlots", std::max(ChestCompositePanel::kKeysToOpen, data.keyForChest),
                kMostSlots);
    data.fillAmmountDuration = AssetValues::Positive(reader, "fillAmmountDuration", kMostSeconds);
    data.fillAmmountPause = AssetValues::Number(reader, "fillAmmountPause", 0.0f, kMostSeconds);
    data.skinsPerGrid = Integer(reader, "skinsPerGrid", 0, data.chests);
    ReadCoins(reader, data);
    data.prizeCoins = reader.Int("prizeCoins", data.prizeCoins, 1, kMostCoins);
    CheckReachable(reader, data);
    reader.RejectUnknownFields();
    return data;
}

}  // namespace

ChestPanelData ChestPanelData::Load(const std::filesystem::path& assetsFolder) {
    return FromDocument(AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow());
}

ChestPanelData ChestPanelData::Parse(std::string_view text) {
    return FromDocument(AssetLoader::ParseJson(text, kFile).ValueOrThrow());
}

}  // namespace Velkor
