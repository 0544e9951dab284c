#pragma once

#include <array>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/framework/DrawingUIScreen.h"

// The drawing screen: the level's title, the opponent's card, the ball budget, the free middle
// area over the drawing surface (where the check point markers and the tutorial's hints go) and
// the detail menu with the start button.
namespace Velkor::Screens {

/// The drawing screen and the parts of it that the scene fills in.
struct DrawingScreenLayout {
    DrawingUIScreen* screen = nullptr;
    engine::ui::Text* levelTitle = nullptr;        // "LEVEL n"
    engine::ui::Text* ballCaption = nullptr;       // the budget's caption over its slider
    engine::ui::RectTransform* field = nullptr;    // the middle area, over the drawing surface
    std::array<engine::Transform*, 2> menuRows{};  // the detail menu's two rows of slots
};

/// A detail of the menu as its slot shows it.
struct MenuSlotLook {
    engine::ui::SpriteRef icon;
    const char* name = "";
    bool locked = false;
};

/// Builds the drawing screen on `canvas`, its content switched off and every label empty; the
/// tutorial's pointer and hint start hidden.
DrawingScreenLayout BuildDrawingScreen(engine::Transform* canvas);
/// A slot of the detail menu in `row`: the detail's icon and name, and a count badge (or a lock).
engine::ui::RectTransform* AddMenuSlot(engine::Transform* row, const MenuSlotLook& look, int count);

}  // namespace Velkor::Screens
