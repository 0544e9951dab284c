#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/ShopUIScreen.h"
#include "game/shop/ChoosePanelBtn.h"
#include "game/shop/ConfirmPanel.h"
#include "game/shop/PanelItem.h"
#include "game/shop/ShopPanel.h"

// The shop: title, balance and close button, the preview stand, the tabs, the paged grid of
// skins with its page dots, the buy and coin buttons, and the question before a purchase.
namespace Velkor::Screens {

/// The shop screen and the templates its tabs are made from.
struct ShopScreenLayout {
    ShopUIScreen* screen = nullptr;
    ShopPanel* panelTemplate = nullptr;     // one tab's paged grid, copied per catalogue
    ChoosePanelBtn* tabTemplate = nullptr;  // one tab button
    PanelItem* tileTemplate = nullptr;      // one skin's tile, copied per item
    ConfirmPanel* confirm = nullptr;        // asks before a purchase
    engine::ui::Text* confirmQuestion = nullptr;
    engine::ui::Text* balance = nullptr;      // the player's coins
    engine::ui::RawImage* preview = nullptr;  // shows the preview stand's camera
};

/// Builds the shop screen on `canvas`, its content switched off, with no tab yet; `templates` is
/// an inactive holder of what the shop copies at run time (tabs, pages, tiles, page dots).
ShopScreenLayout BuildShopScreen(engine::Transform* canvas, engine::Transform* templates);

}  // namespace Velkor::Screens
