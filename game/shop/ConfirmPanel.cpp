/*
 * Runs a yes/no popup: Show grows it from nothing, the buttons get their callbacks once it is
 * open, and either button runs its callback and then Close, which shrinks and hides it.
 */
#include "game/shop/ConfirmPanel.h"

#include "engine/anim/Tween.h"
#include "engine/core/Api.h"

namespace Velkor {

void ConfirmPanel::Awake() {
    if (!Instance) {
        Instance = this;
    } else if (Instance.get() != this) {
        engine::Destroy(gameObject());
    }
    if (turnMeOnOff) turnMeOnOff->SetActive(false);
}

void ConfirmPanel::Show(std::function<void()> onAgree, std::function<void()> onDecline) {
    // A second Show while open starts over, so the buttons never carry two sets of callbacks.
    engine::Transform& grows = PopUp();
    // The shrink from Close may still be running on this transform; left alive, its completion
    // would switch the reopened panel off.
    engine::Tween::KillAll(&grows);
    RemoveListeners();
    grows.SetLocalScale(glm::vec3(0.0f));
    if (turnMeOnOff) turnMeOnOff->SetActive(true);
    engine::Tween::Scale(grows, 1.0f, showTime).OnComplete([this, onAgree, onDecline] {
        // The scale is already 1 here, so this second tween only waits: the buttons respond after
        // twice showTime, 0.6 for a showTime of 0.3.
        engine::Tween::Scale(PopUp(), 1.0f, showTime).OnComplete([this, onAgree, onDecline] {
            ArmButtons(onAgree, onDecline);
        });
    });
}

engine::Transform& ConfirmPanel::PopUp() { return popUp ? *popUp : transform(); }

void ConfirmPanel::ArmButtons(std::function<void()> onAgree, std::function<void()> onDecline) {
    if (agreeBtn) {
        agreeBtn->onClick().AddListener([this, onAgree] {
            if (onAgree) onAgree();
            Close();
        });
    }
    if (declineBtn) {
        declineBtn->onClick().AddListener([this, onDecline] {
            if (onDecline) onDecline();
            Close();
        });
    }
}

void ConfirmPanel::Close() {
    // Listeners go before the shrink starts, so another tap while the panel closes can't run a
    // callback again.
    RemoveListeners();
    engine::Tween::Scale(PopUp(), 0.0f, hideTime).OnComplete([this] {
        if (turnMeOnOff) turnMeOnOff->SetActive(false);
    });
}

void ConfirmPanel::RemoveListeners() {
    if (agreeBtn) agreeBtn->onClick().RemoveAllListeners();
    if (declineBtn) declineBtn->onClick().RemoveAllListeners();
}

}  // namespace Velkor
