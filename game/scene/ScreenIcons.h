#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

// Pictures of the screens drawn in code: the details of the menu, skins, rewards and the small
// symbols on buttons. White unless coloured by nature (balls, pilots, chests, stars); each is
// drawn once per size.
namespace Velkor::Screens::Icons {

engine::ui::SpriteRef Star(int size, glm::vec4 color);
engine::ui::SpriteRef Cross(int size);
/// A triangle pointing down (the multiplier bar's needle).
engine::ui::SpriteRef Needle(int size);
engine::ui::SpriteRef Check(int size);
engine::ui::SpriteRef Restart(int size);
engine::ui::SpriteRef Video(int size);
engine::ui::SpriteRef Hand(int size);
engine::ui::SpriteRef Crosshair(int size);
engine::ui::SpriteRef Gun(int size);
engine::ui::SpriteRef Saw(int size);
engine::ui::SpriteRef TopPropeller(int size);
engine::ui::SpriteRef BackPropeller(int size);
/// A shaded ball in `color`, as the hull is drawn.
engine::ui::SpriteRef Ball(int size, glm::vec4 color);
/// A round pilot's head with a helmet in `color`.
engine::ui::SpriteRef Pilot(int size, glm::vec4 color);
engine::ui::SpriteRef Chest(int size);
/// The upper half of a disc `size` across (and half as tall), its flat edge along the bottom.
engine::ui::SpriteRef HalfDisc(int size);
/// A loudspeaker with two sound waves (the sound switch).
engine::ui::SpriteRef Speaker(int size);
/// A phone between two pairs of shake marks (the vibration switch).
engine::ui::SpriteRef Vibration(int size);
/// A soft vertical gradient from `bottom` to `top` (a screen's backdrop), made once per pair.
engine::ui::SpriteRef Gradient(glm::vec4 bottom, glm::vec4 top);
/// A picture filled pixel by pixel: the enemy machine on its stand, for the raw image that will
/// show a camera's render target; made once per size and shared.
std::shared_ptr<engine::ui::UiImage> EnemyPortrait(int width, int height);

}  // namespace Velkor::Screens::Icons
