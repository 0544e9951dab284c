/*
 * Gives the shop's code one place to reach the screen's parts and has no behaviour of its own.
 * Scene set-up fills the references through the setters, and the getters hand them out as plain
 * pointers.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/framework/UIScreen.h"

namespace Velkor {

/// The shop: the row of tab buttons, the parent of the tabs' page sets, and the close, buy and
/// coins-for-a-video buttons.
class ShopUIScreen : public UIScreen {
public:
    // Like the getters below, gives null until its setter has run and once the object is
    // destroyed, so test the result on each use.
    engine::ui::HorizontalLayoutGroup* BtnsParent() const { return buttonsParent.get(); }
    engine::Transform* PanelsParent() const { return panelsParent.get(); }
    engine::ui::Button* CloseButton() const { return closeButton.get(); }
    engine::ui::Button* BuyButton() const { return buyButton.get(); }
    engine::ui::Button* MoneyButton() const { return moneyButton.get(); }

    // Scene set-up.
    void SetBtnsParent(engine::ui::HorizontalLayoutGroup* v) { buttonsParent = v; }
    void SetPanelsParent(engine::Transform* v) { panelsParent = v; }
    void SetCloseButton(engine::ui::Button* v) { closeButton = v; }
    void SetBuyButton(engine::ui::Button* v) { buyButton = v; }
    void SetMoneyButton(engine::ui::Button* v) { moneyButton = v; }

private:
    // A Ref follows its object without keeping it alive.
    engine::Ref<engine::ui::HorizontalLayoutGroup> buttonsParent;
    engine::Ref<engine::Transform> panelsParent;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> buyButton;
    engine::Ref<engine::ui::Button> moneyButton;
};

}  // namespace Velkor
