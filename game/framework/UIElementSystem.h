#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/EGamestate.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// Keeps the coin counter, the restart button and the key counter visible in the states that
/// list them, and the coin counter showing the balance.
class UIElementSystem : public GameSystem, public IIniting {
public:
    /// Wires the restart button, follows state changes and the balance, and shows the balance;
    /// a second call replaces the subscriptions of the first.
    void OnInit() override;
    /// Switches the restart button's holder off (true) or on (false); the shop hides it.
    void SetHide(bool switchOff);

    // Scene set-up.
    void SetRestartButton(engine::ui::Button* v) { _restartButton = v; }
    void SetRestartButtonParent(engine::Transform* v) { _restartButtonParent = v; }
    void SetKeyCounterParent(engine::Transform* v) { _keyCounterParent = v; }
    void SetMoneyCountImage(engine::ui::Image* v) { _moneyCountImage = v; }
    void SetMoneyCountText(engine::ui::Text* v) { _moneyCountText = v; }
    engine::ui::Button* RestartButton() const { return _restartButton.get(); }
    engine::Transform* KeyCounterParent() const { return _keyCounterParent.get(); }
    engine::ui::Image* MoneyCountImage() const { return _moneyCountImage.get(); }
    engine::ui::Text* MoneyCountText() const { return _moneyCountText.get(); }

    // States in which each element is shown (set in the scene).
    std::vector<EGamestate> statesForMoney;
    std::vector<EGamestate> statesForRestat;
    std::vector<EGamestate> statesForKeyCounter;

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();

    engine::Ref<engine::ui::Button> _restartButton;
    engine::Ref<engine::Transform> _restartButtonParent;
    engine::Ref<engine::Transform> _keyCounterParent;
    engine::Ref<engine::ui::Image> _moneyCountImage;
    engine::Ref<engine::ui::Text> _moneyCountText;
    bool restartWired_ = false;  // the button's listener outlives a second OnInit
};

}  // namespace Velkor
