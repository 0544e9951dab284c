/*
 * Reads and checks the tuning of the win panel's reward chain. FromDocument takes the skin fill
 * time and passes the "multiplier" object to ReadMultiplier, which splits the zone list into two
 * parallel lists. Load adds the chest tuning from its own file, while Parse sees one text and
 * leaves `chests` at its defaults.
 */
#include "game/scene/ResultPanelsData.h"

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

using AssetValues::Number;
using AssetValues::Positive;

constexpr float kMostSeconds = 60.0f;
constexpr size_t kMostZones = 16;

ResultPanelsData::Multiplier ReadMultiplier(const AssetReader& reader) {
    ResultPanelsData::Multiplier m;
    // Each zone as [upper bound in degrees, multiplier], from the rest direction outwards.
    const auto zones = AssetValues::Vector2List(reader, "zones", 1000.0f, kMostZones);
    if (zones.empty()) reader.Fail("zones", "needs at least one zone");
    float previous = 0.0f;
    for (const glm::vec2 zone : zones) {
        // Starting `previous` at 0 lets one test reject zero, negative, repeated and falling
        // bounds: 30, 60, 90 passes, while 30, 30 fails at the second zone.
        if (zone.x <= previous || zone.x >= 180.0f)
            reader.Fail("zones", "bounds must rise from above 0 to below 180 degrees");
        if (zone.y <= 0.0f) reader.Fail("zones", "multipliers must be above 0");
        previous = zone.x;
        m.angles.push_back(zone.x);
        m.multiplyeers.push_back(zone.y);
    }
    // The arrow and bounce periods go through Positive; the other times accept 0, which drops that
    // wait or step.
    m.arrowPeriod = Positive(reader, "arrowPeriod", kMostSeconds);
    m.easingPowerToCenter = Number(reader, "easingPowerToCenter", 0.1f, 10.0f);
    m.rewardMultTextPunchScale = Positive(reader, "rewardMultTextPunchScale", 10.0f);
    m.timeToPunch = Number(reader, "timeToPunch", 0.0f, kMostSeconds);
    m.timeToNormal = Number(reader, "timeToNormal", 0.0f, kMostSeconds);
    m.delay = Number(reader, "delay", 0.0f, kMostSeconds);
    m.btnBounceTime = Positive(reader, "btnBounceTime", kMostSeconds);
    m.btnBouncePause = Number(reader, "btnBouncePause", 0.0f, kMostSeconds);
    // The nested object has its own reader, so it needs its own check besides the one in
    // FromDocument.
    reader.RejectUnknownFields();
    return m;
}

ResultPanelsData FromDocument(const nlohmann::json& json) {
    const AssetReader reader(json, ResultPanelsData::kFile);
    ResultPanelsData data;
    data.skinFillSeconds = Positive(reader, "skinFillSeconds", kMostSeconds);
    data.multiplier = ReadMultiplier(reader.Child("multiplier"));
    reader.RejectUnknownFields();
    return data;
}

}  // namespace

ResultPanelsData ResultPanelsData::Load(const std::filesystem::path& assetsFolder) {
    ResultPanelsData data =
        FromDocument(AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow());
    // Read from the same assets folder; an error here also makes the whole Load fail.
    data.chests = ChestPanelData::Load(assetsFolder);
    return data;
}

ResultPanelsData ResultPanelsData::Parse(std::string_view text) {
    return FromDocument(AssetLoader::ParseJson(text, kFile).ValueOrThrow());
}

}  // namespace Velkor
