#pragma once

#include "engine/core/Transform.h"
#include "game/framework/GameUIScreen.h"

// The battle's screen: the aim over the enemy, the steering stick and the flight tutorial's
// sliders and hints.
namespace Velkor::Screens {

/// Builds the game screen on `canvas`, its content switched off.
GameUIScreen* BuildGameScreen(engine::Transform* canvas);

}  // namespace Velkor::Screens
