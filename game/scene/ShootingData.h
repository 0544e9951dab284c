#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Color.h"
#include "game/battle/BallBreakingSystem.h"
#include "game/battle/CheckDistanceSystem.h"
#include "game/battle/ShootingSystem.h"
#include "game/framework/VFXData.h"

namespace Velkor {

/// The guns, bullets, fragments and the end of a match as designers tune them in
/// "battle/weapons.json" and "battle/outcome.json", with the pooled effects of "effects/".
struct ShootingData {
    static constexpr const char* kWeaponsFile = "battle/weapons.json";
    static constexpr const char* kOutcomeFile = "battle/outcome.json";

    struct Bullets {
        ShootingSystem::Tuning guns;  // "ringSize": bullets in flight at most; "playerDamage"
        float minSpeed = 16.0f;       // world units per second, drawn per shot
        float maxSpeed = 20.0f;
        int enemyDamage = 8;
        float radius = 0.12f;
        int layer = 13;
        int hitBoxLayer = 0;        // the layer of the pilots' hit boxes
        float hideAfterHit = 0.4f;  // seconds
        float trailTime = 0.12f;
        engine::Color playerColor{1.0f};
        engine::Color enemyColor{1.0f};
    };
    struct Fragments {
        BallBreakingSystem::Tuning
            breaking;    // "setsPerMachine", "minExplosion", "maxExplosion", "forceMode"
        int pieces = 5;  // fragments of one broken ball
        float pieceSize = 0.16f;
        int layer = 14;
        engine::Color playerColor{1.0f};
        engine::Color enemyColor{1.0f};
    };
    struct Outcome {
        CheckDistanceSystem::Tuning distances;
        int groundLayer = 12;
        float resultDelay = 3.0f;        // seconds from the outcome to the next level
        float stalemateSeconds = 60.0f;  // without a ball lost, the fight is called; 0 = never
        float stalemateCountdownSeconds = 5.0f;  // the banner before the call
    };

    Bullets bullets;
    Fragments fragments;
    Outcome outcome;
    std::vector<VFXData> effects;  // built as templates when the data is loaded

    /// Reads the two files and the effects folder under `assetsFolder`; a missing file or a bad
    /// field throws the AssetError naming it.
    [[nodiscard]] static ShootingData Load(const std::filesystem::path& assetsFolder);
    /// The tuning from the files' texts (no effects).
    [[nodiscard]] static ShootingData Parse(std::string_view weapons, std::string_view outcome);
};

}  // namespace Velkor
