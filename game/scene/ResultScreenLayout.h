#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ResultUIScreen.h"

// The result screen: the win panel (stars, rewards, multiplier bar, skin progress, claim) and the
// lose panel (retry).
namespace Velkor::Screens {

/// The result screen and the parts of it that the result flow fills in.
struct ResultScreenLayout {
    ResultUIScreen* screen = nullptr;
    engine::ui::Text* rewardAmount = nullptr;  // the level's coins, "+n"
    engine::ui::Image* skinFill = nullptr;     // progress towards the next skin (radial fill)
    engine::ui::Text* skinPercent = nullptr;   // the same as text
};

/// Builds the result screen on `canvas`, its content switched off, the win panel showing and
/// its labels empty.
ResultScreenLayout BuildResultScreen(engine::Transform* canvas);

}  // namespace Velkor::Screens
