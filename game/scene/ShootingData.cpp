/*
 * Turns the weapons and outcome documents into a ShootingData, holding the numbers to the limits
 * below as they are read. Load takes the documents from the assets folder and adds the effects;
 * Parse takes them as text and does not load effects. Both go through FromDocuments, so the same
 * checks apply, and both unwrap their results with ValueOrThrow, so a document that cannot be read
 * throws instead of giving half-filled data.
 */
#include "game/scene/ShootingData.h"

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"
#include "game/framework/EffectLibrary.h"

namespace Velkor {

namespace {

// Ranges of sane values: beyond them a shot crosses the screen within a frame, a level's pools
// outgrow a phone, or the battle is decided before it starts.
constexpr int kMostBullets = 1000;
constexpr float kMostSpeed = 200.0f;
constexpr int kMostDamage = 1000;
constexpr float kMostBulletRadius = 2.0f;
constexpr float kMostSeconds = 60.0f;
constexpr float kMostStalemateSeconds = 600.0f;
constexpr int kMostFragmentSets = 100;
constexpr int kMostPieces = 32;
constexpr float kMostPieceSize = 2.0f;
constexpr float kMostExplosion = 100.0f;
constexpr float kMostDistance = 100.0f;

ShootingData::Bullets ReadBullets(const AssetReader& reader) {
    ShootingData::Bullets b;
    b.guns.spawnBulletCount = AssetValues::Integer(reader, "ringSize", 1, kMostBullets);
    b.minSpeed = AssetValues::Positive(reader, "minSpeed", kMostSpeed);
    // The lower bound is the `minSpeed` just read, so the order matters: with a `minSpeed` of 12,
    // a `maxSpeed` of 8 falls outside 12 to 200.
    b.maxSpeed = AssetValues::Number(reader, "maxSpeed", b.minSpeed, kMostSpeed);
    b.guns.playerDamage = AssetValues::Integer(reader, "playerDamage", 0, kMostDamage);
    // Read with a fallback of 0, so a document may leave this field out.
    b.guns.armingSeconds = reader.Float("armingSeconds", 0.0f, 0.0f, kMostSeconds);
    b.enemyDamage = AssetValues::Integer(reader, "enemyDamage", 0, kMostDamage);
    b.radius = AssetValues::Positive(reader, "radius", kMostBulletRadius);
    b.layer = AssetValues::Layer(reader, "layer");
    b.hitBoxLayer = AssetValues::Layer(reader, "hitBoxLayer");
    b.hideAfterHit = AssetValues::Number(reader, "hideAfterHit", 0.0f, kMostSeconds);
    b.trailTime = AssetValues::Number(reader, "trailTime", 0.0f, kMostSeconds);
    b.playerColor = AssetValues::HexColor(reader, "playerColor");
    b.enemyColor = AssetValues::HexColor(reader, "enemyColor");
    // Must come after the reads: a field added to the document has to be read above this call, or
    // it counts as unknown.
    reader.RejectUnknownFields();
    return b;
}

ShootingData::Fragments ReadFragments(const AssetReader& reader) {
    using engine::ForceMode;
    ShootingData::Fragments f;
    // A reference into `f`, so what is written through it is part of the returned value.
    BallBreakingSystem::Tuning& breaking = f.breaking;
    breaking._count = AssetValues::Integer(reader, "setsPerMachine", 1, kMostFragmentSets);
    f.pieces = AssetValues::Integer(reader, "pieces", 1, kMostPieces);
    f.pieceSize = AssetValues::Positive(reader, "pieceSize", kMostPieceSize);
    f.layer = AssetValues::Layer(reader, "layer");
    // Read before the maximum, which takes it as its lower bound and so cannot be smaller.
    breaking._minExplosionValue = AssetValues::Number(reader, "minExplosion", 0.0f, kMostExplosion);
    breaking._maxExplosionValue =
        AssetValues::Number(reader, "maxExplosion", breaking._minExplosionValue, kMostExplosion);
    // The document gives the mode as one of these four words; a new mode needs its own pair here.
    breaking._forceMode =
        reader.Enum<ForceMode>("forceMode", {{"Force", ForceMode::Force},
                                             {"Impulse", ForceMode::Impulse},
                                             {"Acceleration", ForceMode::Acceleration},
                                             {"VelocityChange", ForceMode::VelocityChange}});
    f.playerColor = AssetValues::HexColor(reader, "playerColor");
    f.enemyColor = AssetValues::HexColor(reader, "enemyColor");
    reader.RejectUnknownFields();
    return f;
}

ShootingData::Outcome ReadOutcome(const AssetReader& reader) {
    ShootingData::Outcome o;
    o.distances.distanceBetweenCharactersToSwitchGravity = AssetValues::Number(
        reader, "distanceBetweenCharactersToSwitchGravity", 0.0f, kMostDistance);
    o.distances.distanceBetweenPlayerAndGroundToSwitchGravity = AssetValues::Number(
        reader, "distanceBetweenPlayerAndGroundToSwitchGravity", 0.0f, kMostDistance);
    o.groundLayer = AssetValues::Layer(reader, "groundLayer");
    o.resultDelay = AssetValues::Number(reader, "resultDelay", 0.0f, kMostSeconds);
    // The two stalemate times are optional, falling back to 60 and 5 seconds, and may reach 600
    // where the other times stop at 60.
    o.stalemateSeconds = reader.Float("stalemateSeconds", 60.0f, 0.0f, kMostStalemateSeconds);
    o.stalemateCountdownSeconds =
        reader.Float("stalemateCountdownSeconds", 5.0f, 0.0f, kMostStalemateSeconds);
    reader.RejectUnknownFields();
    return o;
}

ShootingData FromDocuments(const nlohmann::json& weapons, const nlohmann::json& outcome) {
    const AssetReader weaponsReader(weapons, ShootingData::kWeaponsFile);
    ShootingData data;
    data.bullets = ReadBullets(weaponsReader.Child("bullets"));
    data.fragments = ReadFragments(weaponsReader.Child("fragments"));
    // Runs once both children are taken, so a section besides `bullets` and `fragments` is
    // rejected here; fields inside a section are checked by that section's own reader.
    weaponsReader.RejectUnknownFields();
    data.outcome = ReadOutcome(AssetReader(outcome, ShootingData::kOutcomeFile));
    return data;
}

}  // namespace

ShootingData ShootingData::Load(const std::filesystem::path& assetsFolder) {
    // C++ does not fix the order in which the two arguments are evaluated, so when both files are
    // bad either error may be the one thrown.
    ShootingData data =
        FromDocuments(AssetLoader::ReadJson(assetsFolder / kWeaponsFile).ValueOrThrow(),
                      AssetLoader::ReadJson(assetsFolder / kOutcomeFile).ValueOrThrow());
    // Effects come from a folder of their own, and a failure there throws even when both documents
    // were good.
    data.effects = EffectLibrary::Load(assetsFolder / "effects").ValueOrThrow();
    return data;
}

ShootingData ShootingData::Parse(std::string_view weapons, std::string_view outcome) {
    return FromDocuments(AssetLoader::ParseJson(weapons, kWeaponsFile).ValueOrThrow(),
                         AssetLoader::ParseJson(outcome, kOutcomeFile).ValueOrThrow());
}

}  // namespace Velkor
