#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "game/battle/ChangeCameraPositionSystem.h"
#include "game/machine/HitFlashComponent.h"

namespace Velkor {

/// How the battle is filmed and its small effects look, as designers tune them in
/// "scene/battle_view.json": the two shots and their blends, the enemy preview of the drawing
/// screen, the ground smoke, the result emoji, the wave of the flung-pilot explosion, the
/// celebration of a win and the blink of a hit pilot.
struct BattleViewData {
    static constexpr const char* kFile = "scene/battle_view.json";

    struct Cameras {
        float bothBlendSeconds = 1.2f;    // from the drawing view to the two-machine shot
        float playerBlendSeconds = 1.0f;  // from it to the player's shot on the result
        // "closestPos", "multiplyPosValue"; optional "fitMachines", "fitMargin", "followSeconds"
        ChangeCameraPositionSystem::Tuning framing;
        float playerHeight = 1.5f;          // the player's shot looks from this high above
        float playerAspectFactor = -12.0f;  // its distance per unit of height / width
        float explosinionDistanceLimit = 3.0f;
        float hitShakeAmplitude = 0.0f;  // optional: a main pilot's hit shakes the camera
        float hitShakeSeconds = 0.0f;
        bool fitCloseUp = false;     // optional: the result's close-up shows the machine whole
        float closeUpMargin = 0.5f;  // around it
    };
    struct EnemyPreview {
        glm::ivec2 size{402, 300};  // pixels of the picture
        float distance = 16.0f;     // in front of the enemy's hull
        float fieldOfView = 40.0f;
        engine::Color background{0.8f, 0.88f, 0.98f, 1.0f};
    };
    struct Smoke {
        int rateOverTimer = 40;
        glm::vec3 offset{0.0f, -1.6f, 0.0f};  // from the pilot
        engine::Color color{0.79f, 0.72f, 0.61f, 0.75f};
        glm::vec2 size{0.5f, 1.1f};  // smallest and largest puff
    };
    struct Emoji {
        int pixels = 128;
        float height = 2.4f;  // above the pilot
        float size = 1.8f;    // world units
        float bobHeight = 0.5f;
        float bobSpeed = 1.2f;
    };
    struct Wave {
        int widthOfTexture = 255;
        float holeSize = 0.8f;
        float waveStartAngle = 0.0f;  // the arc drawn, degrees 0 to 360
        float waveEndAngle = 360.0f;
        engine::Color color{1.0f};
        std::string textureName = "ExplosionWave";
    };

    struct Celebration {
        std::string effect = "EnemieHit";  // a pooled effect's file name (assets/effects/)
        float ahead = 12.0f;               // in front of the player's shot, where the machines fly
        float scale = 2.0f;                // of the effect's particles: sizes, speeds, spread
        float repeatSeconds = 0.8f;        // the first copy bursts this often, each next one slower
        std::vector<glm::vec2> places{{-2.2f, 3.0f}, {2.2f, 4.0f}, {0.0f, 5.5f}};  // in the shot
    };

    Cameras cameras;
    EnemyPreview enemyPreview;
    Smoke smoke;
    Emoji emoji;
    Wave wave;
    Celebration celebration;
    HitFlashComponent::Tuning hitFlash;  // a hit pilot's blinks

    /// Reads `assetsFolder`/kFile; a missing file or a bad field throws the AssetError naming it.
    [[nodiscard]] static BattleViewData Load(const std::filesystem::path& assetsFolder);
    /// The same from the file's text.
    [[nodiscard]] static BattleViewData Parse(std::string_view text);
};

}  // namespace Velkor
