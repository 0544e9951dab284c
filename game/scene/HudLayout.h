#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The HUD over every screen: the coin counter, the key counter and the restart button.
namespace Velkor::Screens {

/// The elements that stay over the screens: coin counter, key counter, restart button.
struct Hud {
    engine::ui::Image* coinImage = nullptr;
    engine::ui::Text* coinText = nullptr;
    engine::ui::Button* restart = nullptr;
    engine::Transform* restartHolder = nullptr;
    engine::Transform* keys = nullptr;
};

/// Builds the HUD on `canvas` (a full-screen holder above the screens).
Hud BuildHud(engine::Transform* canvas);

}  // namespace Velkor::Screens
