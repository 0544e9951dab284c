/*
 * Turns the flight settings' JSON into a FlightData, checking numbers against ranges on the way.
 * Load and Parse differ only in where the JSON comes from: both end in FromDocument, which hands
 * the player and enemie sections to their own readers. Those two share ReadTilt and the limits on
 * speed, turning and time, so a change to one of these reaches both sections.
 */
#include "game/scene/FlightData.h"

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"
#include "game/framework/CurveAsset.h"

namespace Velkor {

namespace {

// Ranges of sane values: speeds that cross the battle in a blink, tilts that spin the machine
// several times a second, modes longer than any match.
constexpr float kMostSpeed = 50.0f;
constexpr float kMostDegreesPerSecond = 720.0f;
constexpr float kMostSeconds = 600.0f;
// Bounds the chaser's distances and the marker's offset alike.
constexpr float kMostDistance = 100.0f;
constexpr size_t kMostCurves = 16;

// A dead zone and the limit beyond which the channel saturates, of a unit drag component.
void ReadLimits(const AssetReader& reader, const char* startName, const char* endName, float& start,
                float& end) {
    start = AssetValues::Number(reader, startName, 0.0f, 1.0f);
    end = AssetValues::Positive(reader, endName, 1.0f);
    // Equal values fail too: with both at 0.2 there would be no range left between the dead zone
    // and saturation.
    if (end <= start) reader.Fail(endName, std::string("must be above ") + startName);
}

// Takes the reader of the tilt object itself, so the player and the enemies can each have their
// own rates under the same field names. Zero is within the range.
FlightData::Tilt ReadTilt(const AssetReader& reader) {
    FlightData::Tilt tilt;
    tilt.changeAngleSpeed =
        AssetValues::Number(reader, "changeAngleSpeed", 0.0f, kMostDegreesPerSecond);
    tilt.changeAngleBackSpeed =
        AssetValues::Number(reader, "changeAngleBackSpeed", 0.0f, kMostDegreesPerSecond);
    return tilt;
}

FlightData::Player ReadPlayer(const AssetReader& reader) {
    FlightData::Player player;
    PlayerInputSystem::Tuning& input = player.input;
    // The input and speed fields lie directly in the player object, while the tilt and the win
    // bobbing are nested objects with readers of their own.
    input.showJoystick = reader.Bool("showJoystick");
    input.decreasingSpeed = AssetValues::Positive(reader, "decreasingSpeed", kMostSpeed);
    ReadLimits(reader, "startHorizontalLimit", "endHorizontalLimit", input.startHorizontalLimit,
               input.endHorizontalLimit);
    ReadLimits(reader, "startVerticalLimit", "endVerticalLimit", input.startVerticalLimit,
               input.endVerticalLimit);
    player.speeds.maxVerticalSpeed = AssetValues::Positive(reader, "maxVerticalSpeed", kMostSpeed);
    player.speeds.maxHorisontalSpeed =
        AssetValues::Positive(reader, "maxHorisontalSpeed", kMostSpeed);
    player.tilt = ReadTilt(reader.Child("tilt"));
    const AssetReader win = reader.Child("winBobbing");
    player.winBobbing.movingCurve = CurveAsset::Read(win, "movingCurve");
    player.winBobbing.period = AssetValues::Positive(win, "period", kMostSeconds);
    player.winBobbing.amplitude = AssetValues::Number(win, "amplitude", 0.0f, 1.0f);
    return player;
}

FlightData::Enemie ReadEnemie(const AssetReader& reader) {
    FlightData::Enemie enemie;
    enemie.maxSpeed = AssetValues::Positive(reader, "maxSpeed", kMostSpeed);
    const std::vector<AssetReader> curves = reader.Items("enemieChangeSpeedCurve");
    // Keeps the header's promise of at least one curve.
    if (curves.empty()) reader.Fail("enemieChangeSpeedCurve", "needs at least one curve");
    // The message spells out the value of kMostCurves, so the two must change together.
    if (curves.size() > kMostCurves) reader.Fail("enemieChangeSpeedCurve", "at most 16 curves");
    for (const AssetReader& curve : curves)
        enemie.enemieChangeSpeedCurve.push_back(CurveAsset::Read(curve));
    enemie.timeOnCurve = AssetValues::Positive(reader, "timeOnCurve", kMostSeconds);
    enemie.timeForAI = AssetValues::Positive(reader, "timeForAI", kMostSeconds);
    enemie.closeHorisontalDisntace =
        AssetValues::Number(reader, "closeHorisontalDisntace", 0.0f, kMostDistance);
    enemie.closeVerticalDisntace =
        AssetValues::Number(reader, "closeVerticalDisntace", 0.0f, kMostDistance);
    enemie.tilt = ReadTilt(reader.Child("tilt"));
    return enemie;
}

FlightData FromDocument(const nlohmann::json& json) {
    const AssetReader reader(json, FlightData::kFile);
    FlightData data;
    data.player = ReadPlayer(reader.Child("player"));
    data.enemie = ReadEnemie(reader.Child("enemie"));
    data.markerOffset = AssetValues::Vector3(reader.Child("marker"), "offset", kMostDistance);
    // Has to follow the reads above, since the fields they asked for are what tells a known field
    // from an unknown one.
    reader.RejectUnknownFields();
    return data;
}

}  // namespace

FlightData FlightData::Load(const std::filesystem::path& assetsFolder) {
    return FromDocument(AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow());
}

FlightData FlightData::Parse(std::string_view text) {
    // The text comes from memory but is parsed under kFile, so errors name the same file as with
    // Load.
    return FromDocument(AssetLoader::ParseJson(text, kFile).ValueOrThrow());
}

}  // namespace Velkor
