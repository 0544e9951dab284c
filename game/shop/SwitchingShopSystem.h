#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/EGamestate.h"
#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/IIniting.h"
#include "game/framework/MenuUIScreen.h"
#include "game/framework/ShopUIScreen.h"
#include "game/framework/UIElementSystem.h"

namespace Velkor {

/// Opens the shop from the menu's shop button (the Shop state) and closes it with the shop's
/// close button (back to Drawing). While the shop is up the preview stand shows, the player's
/// machine and the restart button hide, and nothing can be drawn.
class SwitchingShopSystem : public GameSystemWithScreen<MenuUIScreen>, public IIniting {
public:
    void OnInit() override;
    /// Shows (true) or hides the shop's overlay of the drawing screen; the state's entry opens
    /// and closes the screens themselves.
    void SwitchShop(bool open);

    engine::Ref<engine::GameObject> _platformGO;  // the preview stand behind the shop
    engine::Ref<ShopUIScreen> _shopScreen;

protected:
    void OnDestroy() override;

private:
    void OnStateChanged(EGamestate next);

    engine::Ref<UIElementSystem> _restartSystem;  // none in a scene without the restart button
    bool open_ = false;
};

}  // namespace Velkor
