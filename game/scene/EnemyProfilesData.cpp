/*
 * Reads the enemies' profiles in layers and works out the numbers an enemy has on a given level.
 * The scene's usual profile lies at the bottom, the "default" section goes over it, and each named
 * profile goes over that result, so a field left out keeps the value of the layer below. Load and
 * Parse both end in Read, which fills the fallback before the named profiles that start from it.
 * For, Grown and BossHitPoints then answer from the loaded data without changing it.
 */
#include "game/scene/EnemyProfilesData.h"

#include <algorithm>
#include <cmath>

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"
#include "game/framework/CurveAsset.h"

namespace Velkor {

namespace {

using Json = nlohmann::json;
using Profile = EnemyProfilesData::Profile;

// Ranges of sane values, far beyond what an enemy needs.
constexpr float kMostDistance = 100.0f;
constexpr float kMostSpeed = 50.0f;
constexpr float kMostSeconds = 600.0f;
constexpr float kMostDegreesPerSecond = 720.0f;
constexpr float kMostChannel = 1.0f;  // a steering channel runs from -1 to 1
constexpr float kMostStray = 90.0f;   // degrees
constexpr float kMostScale = 100.0f;
constexpr std::size_t kMostCurves = 16;
constexpr int kMostDamage = 1000000;
// Limits the hit points read from the file as well as those computed by Grown and BossHitPoints.
// It lies below 2^24, so a float holds each whole number up to it exactly and the float clamps
// lose nothing.
constexpr int kMostHitPoints = 1000000;
constexpr int kMostLevel = 1000000;

// Both checks on the count come before the first curve is read, so an overlong list fails without
// its curves being parsed.
std::vector<engine::AnimationCurve> Curves(const AssetReader& reader) {
    const std::vector<AssetReader> items = reader.Items("enemieChangeSpeedCurve");
    if (items.empty()) reader.Fail("enemieChangeSpeedCurve", "needs at least one curve");
    if (items.size() > kMostCurves)
        reader.Fail("enemieChangeSpeedCurve", "at most " + std::to_string(kMostCurves) + " curves");
    std::vector<engine::AnimationCurve> curves;
    for (const AssetReader& curve : items) curves.push_back(CurveAsset::Read(curve));
    return curves;
}

float Degrees(const AssetReader& reader, const char* field, float fallback) {
    return reader.Float(field, fallback, 0.0f, kMostStray);
}

// The three speeds are amounts on a steering channel without a sign, from 0 to 1. The height may
// be negative.
void ReadChase(const AssetReader& reader, LevelPlan::EnemyFlight& f) {
    f.climbSpeed = reader.Float("climbSpeed", f.climbSpeed, 0.0f, kMostChannel);
    f.diveSpeed = reader.Float("diveSpeed", f.diveSpeed, 0.0f, kMostChannel);
    f.chaseSpeed = reader.Float("chaseSpeed", f.chaseSpeed, 0.0f, kMostChannel);
    f.chaseHeight = reader.Float("chaseHeight", f.chaseHeight, -kMostDistance, kMostDistance);
}

void ReadAim(const AssetReader& reader, LevelPlan::EnemyFlight& f) {
    f.aimAngle = Degrees(reader, "aimAngle", f.aimAngle);
    f.aimSpread = Degrees(reader, "aimSpread", f.aimSpread);
    f.openingAimSpread = Degrees(reader, "openingAimSpread", f.openingAimSpread);
    f.aimSettleSeconds = reader.Float("aimSettleSeconds", f.aimSettleSeconds, 0.0f, kMostSeconds);
}

// {"enemyFlight", "ballHitPoints"} over `base`, both optional.
Profile ReadProfile(const AssetReader& reader, Profile base) {
    // `base` is this function's own copy, so overlaying a section here leaves the caller's
    // profile, often the shared fallback, as it was.
    if (reader.Has("enemyFlight"))
        base.flight = EnemyProfilesData::ReadFlight(reader.Child("enemyFlight"), base.flight);
    if (reader.Has("ballHitPoints"))
        base.ballHitPoints =
            EnemyProfilesData::ReadHitPoints(reader.Child("ballHitPoints"), base.ballHitPoints);
    reader.RejectUnknownFields();
    return base;
}

// Needs `data.fallback` to be final, since each profile starts as a copy of it. Without an
// "enemies" section the map stays empty and For answers with the fallback for every name.
void ReadProfiles(const AssetReader& root, const std::vector<std::string>& enemies,
                  EnemyProfilesData& data) {
    if (!root.Has("enemies")) return;
    const Json& list = root.Node().at("enemies");
    if (!list.is_object()) root.Fail("enemies", "expected an object of profiles by enemy name");
    const AssetReader byName = root.Child("enemies");
    for (const auto& [name, entry] : list.items()) {
        // A misspelt name would otherwise load quietly and never be found by For, leaving the
        // intended enemy on the fallback. The match is exact, including upper and lower case.
        if (std::find(enemies.begin(), enemies.end(), name) == enemies.end())
            byName.Fail(name, "\"" + name + "\" is not an enemy of the scene");
        if (!entry.is_object()) byName.Fail(name, "expected a profile object");
        // With a default maxSpeed of 6, a profile that gives only reloadDelay still flies at 6.
        // Profiles don't build on one another, so their order in the file doesn't matter.
        data.profiles[name] = ReadProfile(byName.Child(name), data.fallback);
    }
}

EnemyProfilesData::Boss ReadBoss(const AssetReader& reader) {
    EnemyProfilesData::Boss boss;
    boss.enemyHitPointsScale =
        AssetValues::Positive(reader, "enemyHitPointsScale", boss.enemyHitPointsScale, kMostScale);
    reader.RejectUnknownFields();
    return boss;
}

EnemyProfilesData::Growth ReadGrowth(const AssetReader& reader) {
    EnemyProfilesData::Growth g;
    g.fromLevel = reader.Int("fromLevel", g.fromLevel, 1, kMostLevel);
    // The lower bound and the fallback are both the fromLevel just read, so that field has to be
    // read first and the span can't be negative. With fromLevel 5 and no toLevel, both are 5 and
    // the full growth applies from level 6.
    g.toLevel = reader.Int("toLevel", g.fromLevel, g.fromLevel, kMostLevel);
    // These are amounts to add, not final values, so each may be negative. Grown limits the sums.
    g.aimAngle = reader.Float("aimAngle", 0.0f, -kMostStray, kMostStray);
    g.aimSpread = reader.Float("aimSpread", 0.0f, -kMostStray, kMostStray);
    g.reloadDelay = reader.Float("reloadDelay", 0.0f, -kMostSeconds, kMostSeconds);
    g.aimSettleSeconds = reader.Float("aimSettleSeconds", 0.0f, -kMostSeconds, kMostSeconds);
    g.enemyHitPoints = reader.Int("enemyHitPoints", 0, -kMostHitPoints, kMostHitPoints);
    reader.RejectUnknownFields();
    return g;
}

EnemyProfilesData Read(const AssetReader& root, const Profile& usual,
                       const std::vector<std::string>& enemies) {
    EnemyProfilesData data;
    // Comes before ReadProfiles, which copies the fallback into each named profile.
    data.fallback = root.Has("default") ? ReadProfile(root.Child("default"), usual) : usual;
    ReadProfiles(root, enemies, data);
    if (root.Has("boss")) data.boss = ReadBoss(root.Child("boss"));
    if (root.Has("growth")) data.growth = ReadGrowth(root.Child("growth"));
    root.RejectUnknownFields();
    return data;
}

}  // namespace

// The reference points into this object: it must not outlive the data or a change to the entry it
// came from.
const Profile& EnemyProfilesData::For(std::string_view name) const {
    const auto found = profiles.find(name);
    return found == profiles.end() ? fallback : found->second;
}

// Rounds to the nearest whole number, halves upwards: 3 hit points at a scale of 1.5 give 4.5, so
// 5. At a scale of 0.1 they give 0.3, which rounds to 0 and is raised to 1. The clamp works on the
// float because casting one too large for an int is undefined.
int EnemyProfilesData::BossHitPoints(int usual) const {
    const float scaled = std::round(static_cast<float>(usual) * boss.enemyHitPointsScale);
    return static_cast<int>(std::clamp(scaled, 1.0f, static_cast<float>(kMostHitPoints)));
}

// Each grown value stays inside the range a profile may give it.
Profile EnemyProfilesData::Grown(Profile profile, int number) const {
    const Growth& g = growth;
    if (number <= g.fromLevel) return profile;
    // The part of the growth reached so far: from level 5 to 15, level 10 gives 5 / 10 = 0.5, and
    // level 20 is held at 1. The casts keep the division from dropping the fraction. Equal levels
    // skip the division, which would be by zero.
    const float share = g.toLevel > g.fromLevel
                            ? std::min(1.0f, static_cast<float>(number - g.fromLevel) /
                                                 static_cast<float>(g.toLevel - g.fromLevel))
                            : 1.0f;
    LevelPlan::EnemyFlight& f = profile.flight;
    f.aimAngle = std::clamp(f.aimAngle + g.aimAngle * share, 0.0f, kMostStray);
    f.aimSpread = std::clamp(f.aimSpread + g.aimSpread * share, 0.0f, kMostStray);
    // The opening spread grows by the same amount as the settled one, so the gap between them
    // stays the same unless a clamp cuts in.
    f.openingAimSpread = std::clamp(f.openingAimSpread + g.aimSpread * share, 0.0f, kMostStray);
    f.reloadDelay = std::clamp(f.reloadDelay + g.reloadDelay * share, 0.0f, kMostSeconds);
    f.aimSettleSeconds =
        std::clamp(f.aimSettleSeconds + g.aimSettleSeconds * share, 0.0f, kMostSeconds);
    // The fraction is kept until after the sum: 3 hit points with a growth of 5 at share 0.5 make
    // 5.5, rounded to 6 below. A negative growth can't take a ball under 1.
    const float hitPoints = static_cast<float>(profile.ballHitPoints.enemy) +
                            static_cast<float>(g.enemyHitPoints) * share;
    profile.ballHitPoints.enemy =
        static_cast<int>(std::clamp(std::round(hitPoints), 1.0f, float(kMostHitPoints)));
    return profile;
}

LevelPlan::EnemyFlight EnemyProfilesData::ReadFlight(const AssetReader& reader,
                                                     LevelPlan::EnemyFlight flight) {
    flight.maxSpeed = AssetValues::Positive(reader, "maxSpeed", flight.maxSpeed, kMostSpeed);
    // A list in the file replaces the base's curves as a whole; the two are not merged.
    if (reader.Has("enemieChangeSpeedCurve")) flight.enemieChangeSpeedCurve = Curves(reader);
    flight.timeOnCurve =
        AssetValues::Positive(reader, "timeOnCurve", flight.timeOnCurve, kMostSeconds);
    flight.timeForAI = AssetValues::Positive(reader, "timeForAI", flight.timeForAI, kMostSeconds);
    flight.closeHorisontalDisntace = reader.Float(
        "closeHorisontalDisntace", flight.closeHorisontalDisntace, 0.0f, kMostDistance);
    flight.closeVerticalDisntace =
        reader.Float("closeVerticalDisntace", flight.closeVerticalDisntace, 0.0f, kMostDistance);
    flight.changeAngleSpeed =
        reader.Float("changeAngleSpeed", flight.changeAngleSpeed, 0.0f, kMostDegreesPerSecond);
    flight.changeAngleBackSpeed = reader.Float("changeAngleBackSpeed", flight.changeAngleBackSpeed,
                                               0.0f, kMostDegreesPerSecond);
    flight.enemyDamage = reader.Int("enemyDamage", flight.enemyDamage, 0, kMostDamage);
    flight.reloadDelay = reader.Float("reloadDelay", flight.reloadDelay, 0.0f, kMostSeconds);
    // Both helpers read from this same JSON object, so their fields sit beside the ones above, and
    // they run before the check for unknown fields.
    ReadChase(reader, flight);
    ReadAim(reader, flight);
    reader.RejectUnknownFields();
    return flight;
}

// Neither side may be given less than 1 hit point, the same floor that Grown and BossHitPoints
// keep.
LevelPlan::BallHitPoints EnemyProfilesData::ReadHitPoints(const AssetReader& reader,
                                                          LevelPlan::BallHitPoints hp) {
    hp.player = reader.Int("player", hp.player, 1, kMostHitPoints);
    hp.enemy = reader.Int("enemy", hp.enemy, 1, kMostHitPoints);
    reader.RejectUnknownFields();
    return hp;
}

EnemyProfilesData EnemyProfilesData::Load(const std::filesystem::path& assetsFolder,
                                          const Profile& usual,
                                          const std::vector<std::string>& enemies) {
    // Held in a local so that the document outlives the reader and the child readers made from it
    // while Read runs.
    const Json json = AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow();
    return Read(AssetReader(json, kFile), usual, enemies);
}

EnemyProfilesData EnemyProfilesData::Parse(std::string_view text, const Profile& usual,
                                           const std::vector<std::string>& enemies) {
    const Json json = AssetLoader::ParseJson(text, kFile).ValueOrThrow();
    return Read(AssetReader(json, kFile), usual, enemies);
}

}  // namespace Velkor
