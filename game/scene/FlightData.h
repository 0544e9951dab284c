#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimationCurve.h"

namespace Velkor {

/// How the machines fly, as designers tune it in "battle/flight.json": the player's steering
/// (dead zones, limits, speeds, tilt, the win bobbing) and the enemies' (speed curves, the
/// turns of scripted and chasing flight, the distances the chaser keeps, tilt), and the offset of
/// the marker over the main enemy's pilot.
struct FlightData {
    static constexpr const char* kFile = "battle/flight.json";

    struct Tilt {
        float changeAngleSpeed = 15.0f;
        float changeAngleBackSpeed = 2.0f;
    };
    struct Player {
        bool showJoystick = false;
        float decreasingSpeed = 1.0f;
        float startHorizontalLimit = 0.3f, endHorizontalLimit = 0.9f;
        float startVerticalLimit = 0.3f, endVerticalLimit = 0.9f;
        float maxVerticalSpeed = 3.0f, maxHorisontalSpeed = 3.0f;
        Tilt tilt;
        engine::AnimationCurve movingCurve;  // the win bobbing
        float period = 1.0f;
        float amplitude = 0.05f;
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
