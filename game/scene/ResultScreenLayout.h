#pragma once

#include "engine/core/Transform.h"
#include "game/framework/ResultUIScreen.h"

// The result screen: the win panel (stars, rewards, multiplier bar, skin progress, claim) and the
// lose panel (retry).
namespace Velkor::Screens {

/// Builds the result screen on `canvas`, its content switched off, the win panel showing.
ResultUIScreen* BuildResultScreen(engine::Transform* canvas);

}  // namespace Velkor::Screens
