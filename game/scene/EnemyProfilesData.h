#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/LevelPlan.h"

namespace Velkor {

class AssetReader;

/// How each main enemy flies, shoots and holds together, as designers tune it in
/// "enemies/flight_profiles.json": a "default" profile over the scene's usual flight and hit
/// points, one profile per enemy name over the default (an enemy without one flies by the
/// default), and what a boss fight adds. A level's own overrides come on top of its enemy's
/// profile.
struct EnemyProfilesData {
    static constexpr const char* kFile = "enemies/flight_profiles.json";

    struct Profile {
        LevelPlan::EnemyFlight flight;
        LevelPlan::BallHitPoints ballHitPoints;
    };
    /// A boss fight: the enemy's balls take `enemyHitPointsScale` times their hit points.
    struct Boss {
        float enemyHitPointsScale = 1.0f;
    };
    /// How every enemy grows harder with the level's number: nothing up to `fromLevel`, then
    /// evenly more until the full amounts at `toLevel` and after it. An enemy met again later
    /// in the campaign comes back harder.
    struct Growth {
        int fromLevel = 1;
        int toLevel = 1;
        float aimAngle = 0.0f;          // degrees added
        float aimSpread = 0.0f;         // degrees added to the opening and the settled stray
        float reloadDelay = 0.0f;       // seconds added (less than 0: faster guns)
        float aimSettleSeconds = 0.0f;  // seconds added (less than 0: the aim settles sooner)
        int enemyHitPoints = 0;         // added to each enemy ball
    };

    Profile fallback;                                      // for an enemy without a profile
    std::map<std::string, Profile, std::less<>> profiles;  // by the enemy's name
    Boss boss;
    Growth growth;

    /// The profile of enemy `name`, else the default.
    [[nodiscard]] const Profile& For(std::string_view name) const;
    /// The enemy's hit points in a boss fight with `usual` ones.
    [[nodiscard]] int BossHitPoints(int usual) const;
    /// `profile` as the growth makes it on level `number`.
    [[nodiscard]] Profile Grown(Profile profile, int number) const;

    /// Reads `assetsFolder`/kFile over `usual`; `enemies` are the names a profile may take. A bad
    /// field or an unknown name throws the AssetError naming the file and the field.
    [[nodiscard]] static EnemyProfilesData Load(const std::filesystem::path& assetsFolder,
                                                const Profile& usual,
                                                const std::vector<std::string>& enemies);
    /// The same from the file's text.
    [[nodiscard]] static EnemyProfilesData Parse(std::string_view text, const Profile& usual,
                                                 const std::vector<std::string>& enemies);

    /// The fields `reader` gives of an enemy flight, over `flight`; every field may be left out.
    [[nodiscard]] static LevelPlan::EnemyFlight ReadFlight(const AssetReader& reader,
                                                           LevelPlan::EnemyFlight flight);
    /// The fields `reader` gives of the balls' hit points, over `hitPoints`.
    [[nodiscard]] static LevelPlan::BallHitPoints ReadHitPoints(const AssetReader& reader,
                                                                LevelPlan::BallHitPoints hitPoints);
};

}  // namespace Velkor
