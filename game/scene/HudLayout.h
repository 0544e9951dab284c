#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/framework/UIElementSystem.h"

// The HUD that stays from state to state: the coin balance and the key counter at the top left,
// each sliding in from the left edge, and the restart button at the top right.
namespace Velkor::Screens {

/// The elements that stay from screen to screen. The element system switches `coinImage`,
/// `restart` and `keys` on and off by state; the sliders only move them in and out.
struct Hud {
    engine::ui::Image* coinImage = nullptr;  // the balance's pill
    engine::ui::Text* coinText = nullptr;
    engine::Animator* coinSlide = nullptr;  // "Show" slides the balance in, "Return" out
    // Where flying coins land: the pill's coin once slid in (a burst made while the balance is
    // out still flies to where it will be).
    engine::Transform* coinsTarget = nullptr;
    engine::Transform* keys = nullptr;     // the key counter, switched off until a state shows it
    engine::Animator* keySlide = nullptr;  // "Show" and "Return", as the balance's
    std::vector<engine::ui::Image*> keySlots;
    engine::ui::SpriteRef hasKey;  // a slot's picture with a key in it
    engine::ui::SpriteRef noKey;   // and without
    engine::ui::Button* restart = nullptr;
    engine::Transform* restartHolder = nullptr;  // the shop switches it off while it is open
};

/// Builds the HUD on `canvas` (a full-screen holder on the canvas) with `keySlots` slots in
/// the key counter; the balance and the key counter start slid out.
Hud BuildHud(engine::Transform* canvas, int keySlots = 3);
/// Puts the balance and the key counter where they slide in to, for a still picture of the HUD;
/// they stay there until a slide is triggered.
void PlaceSlidIn(const Hud& hud);
/// Hands the HUD's widgets to `elements`, with the states each shows in: the balance in every
/// state of the level but the shop (which has its own), the restart button while drawing and
/// fighting, the key counter only in the fight.
void ConnectHud(UIElementSystem& elements, const Hud& hud);

}  // namespace Velkor::Screens
