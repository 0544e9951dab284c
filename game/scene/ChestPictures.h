#pragma once

#include "engine/ui/Sprite.h"

// The chests of the chest panel, drawn in code: a closed chest with gold bands and a lock, and
// the same chest opened, its lid thrown back over a glowing inside (what it held is shown on
// top of it). Each is drawn once per size.
namespace Velkor::Screens::ChestPictures {

engine::ui::SpriteRef Closed(int size);
engine::ui::SpriteRef Open(int size);

}  // namespace Velkor::Screens::ChestPictures
