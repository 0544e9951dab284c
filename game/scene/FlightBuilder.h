#pragma once

#include "game/framework/GameUIScreen.h"
#include "game/scene/FlightData.h"

namespace Velkor {

struct GameSceneParts;

/// What the flight systems take from the scene: their tuning and the battle screen.
struct FlightSceneParts {
    FlightData data;
    GameUIScreen* screen = nullptr;  // the battle's screen: the joystick and the enemy marker
};

/// Readies the battle screen for the flight: the 3D battle shows through it, the flight
/// tutorial's hints wait for the tutorial, and the marker's arrow rides on the marker.
class FlightBuilder {
public:
    static void Build(const FlightData& data, GameSceneParts& parts);
};

}  // namespace Velkor
