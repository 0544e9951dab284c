#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/DrawingUIScreen.h"
#include "game/framework/GameUIScreen.h"
#include "game/framework/MenuUIScreen.h"
#include "game/framework/ResultUIScreen.h"
#include "game/framework/ShopUIScreen.h"
#include "game/framework/UIScreen.h"

// The UI gallery's screens with placeholder content, each built on `canvas` with its content
// switched off (the UI manager opens them by state). The shop's `templates` is an inactive holder
// of what it copies at run time (pages, tiles, page dots).
namespace Velkor::Gallery {

/// The elements that stay over the screens: coin counter, key counter, restart button.
struct Hud {
    engine::ui::Image* coinImage = nullptr;
    engine::ui::Text* coinText = nullptr;
    engine::ui::Button* restart = nullptr;
    engine::Transform* restartHolder = nullptr;
    engine::Transform* keys = nullptr;
};

Hud BuildHud(engine::Transform* canvas);
DrawingUIScreen* BuildDrawingScreen(engine::Transform* canvas);
MenuUIScreen* BuildMenuScreen(engine::Transform* canvas);
GameUIScreen* BuildGameScreen(engine::Transform* canvas);
ResultUIScreen* BuildResultScreen(engine::Transform* canvas);
ShopUIScreen* BuildShopScreen(engine::Transform* canvas, engine::Transform* templates);
/// A sheet of every widget: text sizes, button states, slider, fills, icons, a layout row, a raw
/// image and the confirmation dialog.
UIScreen* BuildWidgetsScreen(engine::Transform* canvas);

}  // namespace Velkor::Gallery
