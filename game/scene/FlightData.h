#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimationCurve.h"
#include "game/battle/MovingPlayerPlaneSystem.h"
#include "game/battle/MovingPlayerSystem.h"
#include "game/battle/PlaneTilt.h"
#include "game/battle/PlayerInputSystem.h"

namespace Velkor {

/// How the machines fly, as designers tune it in "battle/flight.json": the player's steering
/// (dead zones, limits, speeds, tilt, the win bobbing) and the enemies' (speed curves, the
/// turns of scripted and chasing flight, the distances the chaser keeps, tilt), and the offset of
/// the marker over the main enemy's pilot.
struct FlightData {
    static constexpr const char* kFile = "battle/flight.json";

    using Tilt = PlaneTilt::Rates;
    /// The tuning of each of the player's flight systems.
    struct Player {
        PlayerInputSystem::Tuning input;
        MovingPlayerSystem::Tuning speeds;
        Tilt tilt;
        MovingPlayerPlaneSystem::Tuning winBobbing;
    };
    struct Enemie {
        float maxSpeed = 2.0f;
        std::vector<engine::AnimationCurve> enemieChangeSpeedCurve;  // at least one
        float timeOnCurve = 5.0f;
        float timeForAI = 10.0f;
        float closeHorisontalDisntace = 6.0f;
        float closeVerticalDisntace = 2.0f;
        Tilt tilt;
    };

    Player player;
    Enemie enemie;
    glm::vec3 markerOffset{0.0f};

    /// Reads `assetsFolder`/kFile; a missing file or a bad field throws the AssetError naming it.
    [[nodiscard]] static FlightData Load(const std::filesystem::path& assetsFolder);
    /// The same from the file's text.
    [[nodiscard]] static FlightData Parse(std::string_view text);
};

}  // namespace Velkor
