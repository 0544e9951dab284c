#include "AssetKinds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Api.h"
#include "engine/path/BezierPath.h"
#include "engine/render/ParticleSystem.h"
#include "game/ads/GameInfos.h"
#include "game/ads/InternalAnalyticsManager.h"
#include "game/ads/OrvaneCustomConstants.h"
#include "game/catalogue/ShopCatalogue.h"
#include "game/framework/AssetError.h"
#include "game/framework/EffectLibrary.h"
#include "game/rewards/DailyMissionsDB.h"
#include "game/scene/AssemblyData.h"
#include "game/scene/BattleViewData.h"
#include "game/scene/ChestPanelData.h"
#include "game/scene/DetailsData.h"
#include "game/scene/DrawingSurfaceData.h"
#include "game/scene/EnemyProfilesData.h"
#include "game/scene/EnvironmentData.h"
#include "game/scene/FlightData.h"
#include "game/scene/KeysData.h"
#include "game/scene/LevelsData.h"
#include "game/scene/MatchStartData.h"
#include "game/scene/MissionsData.h"
#include "game/scene/ShootingData.h"
#include "game/scene/ShopData.h"
#include "game/scene/SoundData.h"
#include "game/scene/TutorialsData.h"

namespace fuzz {

namespace {

// An effect that loads must also play: each layer runs two seconds of particle steps, the
// place where an accepted value once hung the game.
void LoadEffect(std::string_view text) {
    // Built on the first call, before any GameObject below exists, and never deleted, so its
    // destructor does not run at exit.
    static engine::Engine* engine = new engine::Engine();  // kept across inputs for speed
    (void)engine;
    auto effect = Velkor::EffectLibrary::Parse(text, "effects/Fuzz.json");
    // A refused text is a normal end here; unlike the loaders below, nothing checks what the
    // refusal says.
    if (!effect) return;
    for (const Velkor::ParticleLayer& layer : effect.Value().layers) {
        engine::GameObject* host = engine::GameObject::Create("fuzz");
        auto* system = host->AddComponent<engine::ParticleSystem>();
        layer.ApplyTo(*system);
        system->Play();
        // 40 steps of 0.05 s make the two seconds. The count is fixed, so a hang can come from a
        // step but not from this loop.
        for (int step = 0; step < 40; ++step) system->Simulate(0.05f);
        // The engine outlives this call and no frame runs here, so each host is removed at once;
        // otherwise hosts would pile up from input to input.
        engine::DestroyImmediate(host);
    }
}

// The text of a shipped asset, for the files of a loader that are not the one fuzzed.
std::string Shipped(const char* file) {
    std::ifstream in(std::string(GAME_ASSETS_DIR) + "/" + file, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration; the {} stands
    // for the end-of-stream iterator.
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // A file that cannot be opened yields no characters, so a missing file and an empty one both
    // stop here.
    if (text.empty()) std::abort();  // the build points at the wrong assets folder
    return text;
}

// Runs a loader of the game scene; its one documented failure is an AssetError naming one of
// `files`: the one fuzzed, or a shipped one beside it whose check the fuzzed one can fail (the
// shipped levels name the shipped details, and need enough mounting points on the enemy).
template <class Load>
void ExpectOnlyAssetError(std::initializer_list<std::string_view> files, Load&& load) {
    // Returning normally is a pass and the result is dropped. An exception of another type is not
    // caught, so it leaves this function and ends the run as a failure.
    try {
        (void)load();
    } catch (const Velkor::AssetError& error) {
        // Blaming the wrong file counts as a failure: LoadHull lists the hull file alone, so an
        // error naming the scene objects aborts.
        if (std::find(files.begin(), files.end(), error.File()) == files.end()) std::abort();
        if (error.Problem().empty()) std::abort();
    }
}

void LoadHull(std::string_view text) {
    static const std::string objects = Shipped(Velkor::AssemblyData::kSceneObjectsFile);
    // Capturing by reference is sound because the lambda runs before ExpectOnlyAssetError returns,
    // while text is still alive.
    ExpectOnlyAssetError({Velkor::AssemblyData::kHullFile},
                         [&] { return Velkor::AssemblyData::Parse(std::string(text), objects); });
}

void LoadSceneObjects(std::string_view text) {
    static const std::string hull = Shipped(Velkor::AssemblyData::kHullFile);
    ExpectOnlyAssetError({Velkor::AssemblyData::kSceneObjectsFile},
                         [&] { return Velkor::AssemblyData::Parse(hull, std::string(text)); });
}

void LoadDetails(std::string_view text) {
    static const std::string levels = Shipped(Velkor::DetailsData::kLevelsFile);
    static const std::string enemy = Shipped(Velkor::DetailsData::kEnemyFile);
    // The enemy file is left out of the list, so an error that blames the shipped enemy for a
    // fuzzed details text aborts.
    ExpectOnlyAssetError({Velkor::DetailsData::kDetailsFile, Velkor::DetailsData::kLevelsFile},
                         [&] { return Velkor::DetailsData::Parse(text, levels, enemy); });
}

void LoadLevels(std::string_view text) {
    static const std::string details = Shipped(Velkor::DetailsData::kDetailsFile);
    static const std::string enemy = Shipped(Velkor::DetailsData::kEnemyFile);
    // Here the fuzzed file is the one that names details and needs mounting points, so a mismatch
    // must be blamed on it and no second file is listed.
    ExpectOnlyAssetError({Velkor::DetailsData::kLevelsFile},
                         [&] { return Velkor::DetailsData::Parse(details, text, enemy); });
}

void LoadEnemy(std::string_view text) {
    static const std::string details = Shipped(Velkor::DetailsData::kDetailsFile);
    static const std::string levels = Shipped(Velkor::DetailsData::kLevelsFile);
    ExpectOnlyAssetError({Velkor::DetailsData::kEnemyFile, Velkor::DetailsData::kLevelsFile},
                         [&] { return Velkor::DetailsData::Parse(details, levels, text); });
}

// The shipped scene's names and usual values, which level lists and profiles are read against.
const Velkor::LevelsData::Catalogue& ShippedCatalogue() {
    static const Velkor::LevelsData::Catalogue catalogue = [] {
        static engine::Engine* engine = new engine::Engine();  // the shipped data logs through it
        (void)engine;
        const std::filesystem::path assets = GAME_ASSETS_DIR;
        return Velkor::LevelsData::Catalogue::Of(
            Velkor::MatchStartData::Load(assets), Velkor::DetailsData::Load(assets),
            Velkor::AssemblyData::Load(assets), Velkor::KeysData::Load(assets),
            Velkor::FlightData::Load(assets), Velkor::ShootingData::Load(assets));
    }();
    return catalogue;
}

// The enemies' profiles are read against the shipped enemies' names; an accepted file gives
// every enemy, named or not, a flight the scene can fly and balls that can be hit.
void LoadEnemyProfiles(std::string_view text) {
    const Velkor::LevelsData::Catalogue& catalogue = ShippedCatalogue();
    static const std::vector<std::string> names = [&] {
        std::vector<std::string> list{};
        for (const auto& enemy : catalogue.enemies) list.push_back(enemy.name);
        return list;
    }();
    ExpectOnlyAssetError({Velkor::EnemyProfilesData::kFile}, [&] {
        const Velkor::EnemyProfilesData data = Velkor::EnemyProfilesData::Parse(
            text, {catalogue.enemyFlight, catalogue.ballHitPoints}, names);
        for (const std::string& name : {names.front(), std::string("NoSuchEnemy")}) {
            const Velkor::EnemyProfilesData::Profile& profile = data.For(name);
            if (profile.flight.enemieChangeSpeedCurve.empty() || profile.flight.maxSpeed <= 0.0f ||
                profile.ballHitPoints.enemy < 1 ||
                data.BossHitPoints(profile.ballHitPoints.enemy) < 1)
                std::abort();
        }
        return data;
    });
}

// A level list is read against the shipped scene's names; an accepted one gives every level
// number a plan the scene can play.
void LoadLevelPlans(std::string_view text) {
    const Velkor::LevelsData::Catalogue& catalogue = ShippedCatalogue();
    ExpectOnlyAssetError({Velkor::LevelsData::kFile}, [&] {
        const Velkor::LevelsData data = Velkor::LevelsData::Parse(text, catalogue);
        const int written = static_cast<int>(data.levels.size());
        for (const int number : {1, written, written + 1, written + 7, 2147483647}) {
            const Velkor::LevelPlan plan = data.PlanFor(number);
            if (static_cast<size_t>(plan.enemy) >= catalogue.enemies.size() ||
                static_cast<size_t>(plan.detailSet) >= catalogue.detailSets.size() ||
                static_cast<size_t>(plan.look) >= catalogue.looks.size())
                std::abort();
            for (const int small : plan.smallEnemies)
                if (static_cast<size_t>(small) >= catalogue.smallEnemies.size()) std::abort();
            if (!plan.smallEnemyPoints.empty() &&
                plan.smallEnemyPoints.size() != plan.smallEnemies.size())
                std::abort();
            if (plan.ink < 1) std::abort();
            for (const Velkor::LevelPlan::SceneObject& object : plan.sceneObjects)
                if (static_cast<size_t>(object.index) >= catalogue.sceneObjects.size())
                    std::abort();
        }
        return data;
    });
}

void LoadDrawingSurface(std::string_view text) {
    ExpectOnlyAssetError({Velkor::DrawingSurfaceData::kFile},
                         [&] { return Velkor::DrawingSurfaceData::Parse(text); });
}

void LoadEnvironment(std::string_view text) {
    ExpectOnlyAssetError({Velkor::EnvironmentData::kFile},
                         [&] { return Velkor::EnvironmentData::Parse(text); });
}

// An accepted looks' file gives ranges in order, so every decor builder draws within them.
void LoadLooks(std::string_view text) {
    ExpectOnlyAssetError({Velkor::MatchStartData::kVariantsFile}, [&] {
        Velkor::MatchStartData data;
        Velkor::MatchStartData::ParseVariants(text, data);
        if (data.variants.empty()) std::abort();
        for (const Velkor::MatchStartData::Variant& look : data.variants) {
            for (const Velkor::MatchStartData::Decor& d : look.decor) {
                if (!(d.size.x > 0.0f && d.size.x <= d.size.y && d.height.x <= d.height.y &&
                      d.depth.x <= d.depth.y && d.across.x <= d.across.y && d.count > 0 &&
                      d.period >= 0.0f && d.follow >= 0.0f && d.follow <= 1.0f))
                    std::abort();
            }
        }
        return data;
    });
}

void LoadFlight(std::string_view text) {
    ExpectOnlyAssetError({Velkor::FlightData::kFile}, [&] {
        const Velkor::FlightData data = Velkor::FlightData::Parse(text);
        // Accepted curves must evaluate to numbers wherever the systems read them.
        float sum = data.player.winBobbing.movingCurve.Evaluate(1e4f);
        for (const auto& curve : data.enemie.enemieChangeSpeedCurve)
            sum += curve.Evaluate(-3.5f) + curve.Evaluate(0.5f) + curve.Evaluate(1e4f);
        if (!std::isfinite(sum)) std::abort();
        return data;
    });
}

void LoadBattleView(std::string_view text) {
    ExpectOnlyAssetError({Velkor::BattleViewData::kFile},
                         [&] { return Velkor::BattleViewData::Parse(text); });
}

void LoadKeys(std::string_view text) {
    ExpectOnlyAssetError({Velkor::KeysData::kFile}, [&] { return Velkor::KeysData::Parse(text); });
}

void LoadChests(std::string_view text) {
    ExpectOnlyAssetError({Velkor::ChestPanelData::kFile},
                         [&] { return Velkor::ChestPanelData::Parse(text); });
}

// Accepted sounds are clips within -1..1 that the mixer can play.
void LoadSound(std::string_view text) {
    ExpectOnlyAssetError({Velkor::SoundData::kFile}, [&] {
        const Velkor::SoundData data = Velkor::SoundData::Parse(text);
        // The cast relies on ESound values running from 0 to kSoundCount - 1 without gaps.
        for (std::size_t i = 0; i < Velkor::kSoundCount; ++i) {
            const auto& clip = data.bank->Get(static_cast<Velkor::ESound>(i)).clip;
            // An accepted bank must hold a clip for every sound; this also guards the dereference
            // below.
            if (!clip) std::abort();
            // The negated range test catches NaN too: both comparisons are false for it, so the
            // negation aborts, whereas s < -1 || s > 1 would let it pass. Exactly -1 and 1 are
            // accepted.
            for (float s : clip->samples)
                if (!(s >= -1.0f && s <= 1.0f)) std::abort();
        }
        return data;
    });
}

// Curves that load must be walkable: the demonstration reads points along each of them.
void LoadTutorials(std::string_view text) {
    ExpectOnlyAssetError({Velkor::TutorialsData::kFile}, [&] {
        const Velkor::TutorialsData data = Velkor::TutorialsData::Parse(text);
        for (const Velkor::TutorialsData::Curve& curve : data.curves) {
            std::vector<glm::vec3> points;
            // The file's curves are flat; each point gets the same depth, curvesZ.
            for (glm::vec2 p : curve) points.emplace_back(p, data.curvesZ);
            const engine::BezierPath path = engine::BezierPath::FromControlPoints(points);
            const float length = path.Length();
            // Must come before the sampling: with an infinite length, 0.0 * length would already
            // be NaN.
            if (!std::isfinite(length) || path.Empty()) std::abort();
            // The fractions become distances along the path: a length of 10 gives 0, 3.7 and 9.5.
            for (float f : {0.0f, 0.37f, 0.95f}) {
                const glm::vec3 at = path.PointAtDistance(f * length);
                if (!std::isfinite(at.x) || !std::isfinite(at.y)) std::abort();
            }
        }
        return data;
    });
}

void LoadWeapons(std::string_view text) {
    static const std::string outcome = Shipped(Velkor::ShootingData::kOutcomeFile);
    // Parse takes the weapons first and the outcome second; LoadOutcome below fills the same two
    // slots the other way round.
    ExpectOnlyAssetError({Velkor::ShootingData::kWeaponsFile},
                         [&] { return Velkor::ShootingData::Parse(text, outcome); });
}

void LoadOutcome(std::string_view text) {
    static const std::string weapons = Shipped(Velkor::ShootingData::kWeaponsFile);
    ExpectOnlyAssetError({Velkor::ShootingData::kOutcomeFile},
                         [&] { return Velkor::ShootingData::Parse(weapons, text); });
}

// A catalogue is read beside the shipped other one; a key repeated across the two is refused
// naming the pilot file (the later one), whichever of them is fuzzed.
void LoadBallSkins(std::string_view text) {
    static const std::string pilots = Shipped(Velkor::ShopCatalogue::kPilotSkinsFile);
    ExpectOnlyAssetError(
        {Velkor::ShopCatalogue::kBallSkinsFile, Velkor::ShopCatalogue::kPilotSkinsFile},
        [&] { return Velkor::ShopCatalogue::Parse(text, pilots); });
}

void LoadPilotSkins(std::string_view text) {
    static const std::string balls = Shipped(Velkor::ShopCatalogue::kBallSkinsFile);
    // The ball file is not listed: it is the shipped text here, and a key repeated across the two
    // is blamed on the pilot file.
    ExpectOnlyAssetError({Velkor::ShopCatalogue::kPilotSkinsFile},
                         [&] { return Velkor::ShopCatalogue::Parse(balls, text); });
}

void LoadShop(std::string_view text) {
    ExpectOnlyAssetError({Velkor::ShopData::kFile}, [&] { return Velkor::ShopData::Parse(text); });
}

void LoadDailyMissions(std::string_view text) {
    ExpectOnlyAssetError({Velkor::DailyMissionsDB::kFile},
                         [&] { return Velkor::DailyMissionsDB::Parse(text); });
}

// Settings that load also make analytics lines: an identifier is written into each one.
void LoadAdsSettings(std::string_view text) {
    ExpectOnlyAssetError({Orvane::GameInfos::kFile}, [&] {
        const Orvane::GameInfos infos = Orvane::GameInfos::Parse(text);
        // Both platform blocks are checked, through pointers so that neither is copied.
        for (const auto* c : {&infos.Android, &infos.Other}) {
            const std::string line = Orvane::Internal::Analytics::AnalyticsManager::Line(
                {"banner_impression", c->BannerId, "0", "ZZ", c->RewardedVideoId});
            // The two identifiers come from the fuzzed text. One such as "a\nb" must be refused by
            // Parse or altered by Line, or it would split one event into two.
            if (line.find('\n') != std::string::npos) std::abort();  // one line per event
        }
        return infos;
    });
}

void LoadAdsConstants(std::string_view text) {
    ExpectOnlyAssetError({Orvane::OrvaneCustomConstants::kFile},
                         [&] { return Orvane::OrvaneCustomConstants::Parse(text); });
}

void LoadMissions(std::string_view text) {
    ExpectOnlyAssetError({Velkor::MissionsData::kFile},
                         [&] { return Velkor::MissionsData::Parse(text); });
}

const AssetKind kKinds[] = {
    {"effects", LoadEffect},
    {"hull", LoadHull},
    {"scene_objects", LoadSceneObjects},
    {"details", LoadDetails},
    {"levels", LoadLevels},
    {"level_plans", LoadLevelPlans},
    {"enemy_profiles", LoadEnemyProfiles},
    {"enemy", LoadEnemy},
    {"drawing_surface", LoadDrawingSurface},
    {"environment", LoadEnvironment},
    {"looks", LoadLooks},
    {"flight", LoadFlight},
    {"battle_view", LoadBattleView},
    {"keys", LoadKeys},
    {"tutorials", LoadTutorials},
    {"chests", LoadChests},
    {"weapons", LoadWeapons},
    {"outcome", LoadOutcome},
    {"ball_skins", LoadBallSkins},
    {"pilot_skins", LoadPilotSkins},
    {"shop", LoadShop},
    {"daily_missions", LoadDailyMissions},
    {"ads_settings", LoadAdsSettings},
    {"ads_constants", LoadAdsConstants},
    {"missions", LoadMissions},
    {"sound", LoadSound},
};

}  // namespace

// The reference points into a static table, so a caller may keep it for the whole run, as the fuzz
// entry point does.
const AssetKind& FindAssetKind(std::string_view name) {
    for (const AssetKind& kind : kKinds) {
        // The match is exact, including case: "Hull" does not find "hull".
        if (kind.name == name) return kind;
    }
    std::abort();
}

}  // namespace fuzz
