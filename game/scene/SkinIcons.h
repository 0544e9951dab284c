#pragma once

#include "engine/ui/Sprite.h"
#include "game/catalogue/ShopItemData.h"

namespace Velkor::Screens {

/// Pictures of a skin drawn from its own look, as the shop and the reward panels show it: a ball
/// in the skin's colours with its pattern, a pilot's head in the skin's helmet, visor and trim.
/// Each look and size is drawn once.
class SkinIcons {
public:
    static engine::ui::SpriteRef Ball(int size, const BallSkinMaterial& material);
    static engine::ui::SpriteRef Pilot(int size, const PilotSkinModel& model);
};

}  // namespace Velkor::Screens
