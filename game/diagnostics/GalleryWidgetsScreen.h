#pragma once

#include "engine/core/Transform.h"
#include "game/framework/UIScreen.h"

namespace Velkor::Gallery {

/// A sheet of every widget on `canvas` (the gallery's Pause page): text sizes, button states,
/// slider, fills, icons, a layout row, a raw image and the confirmation dialog.
UIScreen* BuildWidgetsScreen(engine::Transform* canvas);

}  // namespace Velkor::Gallery
