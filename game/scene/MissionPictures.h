#pragma once

#include "engine/ui/Sprite.h"
#include "game/rewards/EDailtyMissionType.h"

// The pictures of the mission screen, drawn in code: one per mission type and the scroll on the
// button that opens the screen. Each is drawn once per size.
namespace Velkor::Screens::MissionPictures {

/// What a mission of `type` counts: a clock, a trophy, a shirt, a bursting ball.
engine::ui::SpriteRef OfType(EDailtyMissionType type, int size);
/// A ticked list on a sheet (the button that opens the mission screen).
engine::ui::SpriteRef Checklist(int size);

}  // namespace Velkor::Screens::MissionPictures
