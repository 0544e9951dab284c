/*
 * Ties the shop's overlay to the game state. The two buttons only request a state change; the
 * overlay itself is switched by OnStateChanged, so it also follows changes that did not come from
 * a button. The open_ flag remembers what was last applied, which keeps SwitchShop from running
 * twice for the same state.
 */
#include "game/shop/SwitchingShopSystem.h"

#include "game/framework/Bootstrap.h"
#include "game/framework/GameData.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {

UIElementSystem* FindRestartSystem() {
    for (const auto& system : Bootstrap::systems) {
        if (auto* found = dynamic_cast<UIElementSystem*>(system.get())) return found;
    }
    return nullptr;
}

}  // namespace

void SwitchingShopSystem::OnInit() {
    if (_platformGO) _platformGO->SetActive(false);
    if (screen && screen->OpenShopButton())
        screen->OpenShopButton()->onClick().AddListener(
            [] { Bootstrap::ChangeGameState(EGamestate::Shop); });
    if (_shopScreen && _shopScreen->CloseButton())
        _shopScreen->CloseButton()->onClick().AddListener([] {
            // Outside the Shop state a click is ignored, so it cannot throw another state back to
            // Drawing.
            if (Bootstrap::GetCurrentGamestate() == EGamestate::Shop)
                Bootstrap::ChangeGameState(EGamestate::Drawing);
        });
    _restartSystem = FindRestartSystem();
    // Bootstrap's own handler has carried the change out by the time this one runs.
    Bootstrap::OnStateChangedEvent.Add([this](EGamestate next) { OnStateChanged(next); }, this);
}

void SwitchingShopSystem::OnDestroy() { Bootstrap::OnStateChangedEvent.RemoveOwner(this); }

void SwitchingShopSystem::OnStateChanged(EGamestate next) {
    const bool shopUp = Bootstrap::GetCurrentGamestate() == EGamestate::Shop;
    // Opening needs both the announced and the current state to be Shop; closing looks at the
    // current state alone.
    if (next == EGamestate::Shop && shopUp && !open_) SwitchShop(true);
    if (!shopUp && open_) SwitchShop(false);
}

void SwitchingShopSystem::SwitchShop(bool open) {
    open_ = open;
    if (_platformGO) _platformGO->SetActive(open);
    if (game && game->playerPlane) game->playerPlane->gameObject()->SetActive(!open);
    if (game) game->Drawing.SetCanDraw(!open);
    if (_restartSystem) _restartSystem->SetHide(open);
}

}  // namespace Velkor
