#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/UIScreen.h"

namespace Velkor {

/// The menu over the drawing surface: the shop and settings buttons.
class MenuUIScreen : public UIScreen {
public:
    engine::ui::Button* OpenShopButton() const { return _openShopButton.get(); }
    engine::ui::Button* OpenSettingsButton() const { return _openSettingsButton.get(); }

    // Scene set-up.
    void SetOpenShopButton(engine::ui::Button* v) { _openShopButton = v; }
    void SetOpenSettingsButton(engine::ui::Button* v) { _openSettingsButton = v; }

private:
    engine::Ref<engine::ui::Button> _openShopButton;
    engine::Ref<engine::ui::Button> _openSettingsButton;
};

}  // namespace Velkor
