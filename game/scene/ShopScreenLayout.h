#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ShopUIScreen.h"
#include "game/shop/PageSwiper.h"

// The shop: title and close button, the preview platform, the tabs, the paged grid of skins with
// its page dots, and the buy and coin buttons.
namespace Velkor::Screens {

/// The shop screen and what its pages are filled with.
struct ShopScreenLayout {
    ShopUIScreen* screen = nullptr;
    PageSwiper* swiper = nullptr;                       // adds the pages of the grid
    engine::ui::RectTransform* tileTemplate = nullptr;  // one skin's tile, copied per item
};

/// Builds the shop screen on `canvas`, its content switched off and its grid empty; `templates`
/// is an inactive holder of what the grid copies at run time (pages, tiles, page dots).
ShopScreenLayout BuildShopScreen(engine::Transform* canvas, engine::Transform* templates);

}  // namespace Velkor::Screens
