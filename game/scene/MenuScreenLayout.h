#pragma once

#include "engine/core/Transform.h"
#include "game/framework/MenuUIScreen.h"

// The menu screen: the shop and settings buttons over the drawing screen.
namespace Velkor::Screens {

/// Builds the menu screen on `canvas`, its content switched off.
MenuUIScreen* BuildMenuScreen(engine::Transform* canvas);

}  // namespace Velkor::Screens
