/*
 * Turns the JSON text of the battle's view settings into a BattleViewData and refuses values
 * outside their ranges. Load takes the text from disk and Parse from memory; both pass the parsed
 * document to FromDocument, which hands a child reader for each section to that section's Read
 * function. These functions share no state: each fills a default-built struct and returns it.
 * RejectUnknownFields gets no list of names and goes by the fields asked for so far, so it has to
 * follow a section's last read.
 */
#include "game/scene/BattleViewData.h"

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

using AssetValues::Integer;
using AssetValues::Number;
using AssetValues::Positive;

// Far beyond any sane framing of machines some tens of units across.
constexpr float kMostDistance = 1000.0f;
// Upper limit for the times read below, from the camera blends to the celebration's repeat;
// raising it loosens all of those checks together.
constexpr float kMostSeconds = 60.0f;

BattleViewData::Cameras ReadCameras(const AssetReader& reader) {
    BattleViewData::Cameras c;
    c.bothBlendSeconds = Number(reader, "bothBlendSeconds", 0.0f, kMostSeconds);
    c.playerBlendSeconds = Number(reader, "playerBlendSeconds", 0.0f, kMostSeconds);
    c.framing._closestPos = Positive(reader, "closestPos", kMostDistance);
    c.framing._multiplyPosValue = Number(reader, "multiplyPosValue", 0.0f, 100.0f);
    c.framing._fitMachines = reader.Bool("fitMachines", c.framing._fitMachines);
    c.framing._fitMargin = reader.Float("fitMargin", c.framing._fitMargin, 0.0f, 100.0f);
    c.framing._followSeconds =
        reader.Float("followSeconds", c.framing._followSeconds, 0.0f, kMostSeconds);
    c.playerHeight = Number(reader, "playerHeight", -kMostDistance, kMostDistance);
    // The upper bound keeps the factor below zero, so the shot stays on one side of the player on
    // every screen shape. At -12, a screen twice as high as it is wide gives -24.
    c.playerAspectFactor = Number(reader, "playerAspectFactor", -kMostDistance, -0.01f);
    c.explosinionDistanceLimit = Positive(reader, "explosinionDistanceLimit", kMostDistance);
    c.hitShakeAmplitude = reader.Float("hitShakeAmplitude", c.hitShakeAmplitude, 0.0f, 10.0f);
    c.hitShakeSeconds = reader.Float("hitShakeSeconds", c.hitShakeSeconds, 0.0f, kMostSeconds);
    c.fitCloseUp = reader.Bool("fitCloseUp", c.fitCloseUp);
    c.closeUpMargin = reader.Float("closeUpMargin", c.closeUpMargin, 0.0f, 100.0f);
    reader.RejectUnknownFields();
    return c;
}

BattleViewData::EnemyPreview ReadPreview(const AssetReader& reader) {
    BattleViewData::EnemyPreview p;
    const glm::vec2 size = AssetValues::Vector2(reader, "size", 4096.0f);
    // Checked before the cast to whole pixels, which drops the fraction: 402.7 becomes 402, but
    // 0.9 would become 0 and leave a picture without a side.
    if (size.x < 1.0f || size.y < 1.0f) reader.Fail("size", "both sides must be at least 1 pixel");
    p.size = glm::ivec2(size);
    p.distance = Positive(reader, "distance", kMostDistance);
    // Kept clear of 0 and 180 degrees, where a perspective projection breaks down.
    p.fieldOfView = Number(reader, "fieldOfView", 1.0f, 179.0f);
    p.background = AssetValues::HexColor(reader, "background");
    reader.RejectUnknownFields();
    return p;
}

BattleViewData::Smoke ReadSmoke(const AssetReader& reader) {
    BattleViewData::Smoke s;
    s.rateOverTimer = Integer(reader, "rateOverTimer", 0, 10000);
    s.offset = AssetValues::Vector3(reader, "offset", kMostDistance);
    s.color = AssetValues::HexColor(reader, "color");
    s.size = AssetValues::Vector2(reader, "size", 100.0f);
    // x is the smallest puff and y the largest. Testing x against zero covers y too, and equal
    // sides pass, giving puffs of one size.
    if (s.size.x <= 0.0f || s.size.x > s.size.y)
        reader.Fail("size", "needs 0 < smallest <= largest");
    reader.RejectUnknownFields();
    return s;
}

BattleViewData::Emoji ReadEmoji(const AssetReader& reader) {
    BattleViewData::Emoji e;
    e.pixels = Integer(reader, "pixels", 8, 1024);
    e.height = Number(reader, "height", -100.0f, 100.0f);
    e.size = Positive(reader, "size", 100.0f);
    e.bobHeight = Number(reader, "bobHeight", 0.0f, 10.0f);
    e.bobSpeed = Number(reader, "bobSpeed", 0.0f, 100.0f);
    reader.RejectUnknownFields();
    return e;
}

BattleViewData::Wave ReadWave(const AssetReader& reader) {
    BattleViewData::Wave w;
    w.widthOfTexture = Integer(reader, "widthOfTexture", 3, 4096);
    w.holeSize = Number(reader, "holeSize", 0.0f, 1.0f);
    w.waveStartAngle = Number(reader, "waveStartAngle", 0.0f, 360.0f);
    w.waveEndAngle = Number(reader, "waveEndAngle", 0.0f, 360.0f);
    // Equal angles pass. An arc across 0 degrees, such as 350 to 10, cannot be written this way
    // round.
    if (w.waveStartAngle > w.waveEndAngle)
        reader.Fail("waveEndAngle", "must not be below waveStartAngle");
    w.color = AssetValues::HexColor(reader, "color");
    w.textureName = reader.String("textureName");
    // A slash of either kind would make the name a path into another folder.
    if (w.textureName.empty() || w.textureName.find_first_of("/\\") != std::string::npos)
        reader.Fail("textureName", "must be a plain file name");
    reader.RejectUnknownFields();
    return w;
}

BattleViewData::Celebration ReadCelebration(const AssetReader& reader) {
    BattleViewData::Celebration c;
    c.effect = reader.String("effect");
    if (c.effect.empty() || c.effect.find_first_of("/\\") != std::string::npos)
        reader.Fail("effect", "must be the name of an effect file of effects/");
    c.ahead = Positive(reader, "ahead", kMostDistance);
    c.scale = Positive(reader, "scale", 100.0f);
    // The lower bound rules out a zero interval between bursts.
    c.repeatSeconds = Number(reader, "repeatSeconds", 0.1f, kMostSeconds);
    // The file's list replaces the three default places instead of adding to them, so an empty one
    // would leave the celebration nowhere to burst.
    c.places = AssetValues::Vector2List(reader, "places", kMostDistance, 16);
    if (c.places.empty()) reader.Fail("places", "needs at least one place");
    reader.RejectUnknownFields();
    return c;
}

HitFlashComponent::Tuning ReadHitFlash(const AssetReader& reader) {
    HitFlashComponent::Tuning f;
    f.flashes = Integer(reader, "flashes", 0, 20);
    f.flashSeconds = Number(reader, "flashSeconds", 0.0f, kMostSeconds);
    f.gapSeconds = Number(reader, "gapSeconds", 0.0f, kMostSeconds);
    f.color = AssetValues::HexColor(reader, "color");
    reader.RejectUnknownFields();
    return f;
}

BattleViewData FromDocument(const nlohmann::json& json) {
    const AssetReader reader(json, BattleViewData::kFile);
    BattleViewData data;
    data.cameras = ReadCameras(reader.Child("cameras"));
    data.enemyPreview = ReadPreview(reader.Child("enemyPreview"));
    data.smoke = ReadSmoke(reader.Child("smoke"));
    data.emoji = ReadEmoji(reader.Child("emoji"));
    data.wave = ReadWave(reader.Child("wave"));
    data.celebration = ReadCelebration(reader.Child("celebration"));
    // This section may be left out, and the blink then keeps the defaults of
    // HitFlashComponent::Tuning.
    if (reader.Has("hitFlash")) data.hitFlash = ReadHitFlash(reader.Child("hitFlash"));
    // Catches misspelt section names as well: "hitflash" would fail the Has test above and be
    // skipped without a word if this check were gone.
    reader.RejectUnknownFields();
    return data;
}

}  // namespace

BattleViewData BattleViewData::Load(const std::filesystem::path& assetsFolder) {
    return FromDocument(AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow());
}

// kFile opens nothing here; it only gives the text a name for error messages.
BattleViewData BattleViewData::Parse(std::string_view text) {
    return FromDocument(AssetLoader::ParseJson(text, kFile).ValueOrThrow());
}

}  // namespace Velkor
