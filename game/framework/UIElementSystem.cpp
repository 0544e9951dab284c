/*
 * Ties a few interface elements to two events: state changes switch their objects on or off, and
 * balance changes rewrite the coin text. Subscriptions carry this object as owner, which lets them
 * be dropped together.
 */
#include "game/framework/UIElementSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/framework/Bootstrap.h"

namespace Velkor {

namespace {

bool Lists(const std::vector<EGamestate>& states, EGamestate s) {
    return std::find(states.begin(), states.end(), s) != states.end();
}

// Shows the element's object exactly in the listed states, for as long as the element lives.
template <class T>
void FollowStates(engine::Ref<T> element, const std::vector<EGamestate>& states,
                  const void* owner) {
    // The list is copied into the listener, so later edits to it take no effect until OnInit runs
    // again.
    Bootstrap::OnStateChangedEvent.Add(
        [element, states](EGamestate s) {
            if (element) element->gameObject()->SetActive(Lists(states, s));
        },
        owner);
}

}  // namespace

void UIElementSystem::OnInit() {
    Unsubscribe();
    if (_restartButton && !restartWired_) {
        // This listener has no owner to remove it by, so the flag stops a second OnInit from
        // making one press restart twice.
        _restartButton->onClick().AddListener([] { Bootstrap::GameRestart(0); });
        restartWired_ = true;
    }
    FollowStates(_moneyCountImage, statesForMoney, this);
    FollowStates(_restartButton, statesForRestat, this);
    FollowStates(_keyCounterParent, statesForKeyCounter, this);
    engine::Ref<engine::ui::Text> text = _moneyCountText;
    player->Currencies.OnMoneyChange.Add(
        [text](int balance) {
            if (text) text->SetText(std::to_string(balance));
        },
        this);
    // Sends the current balance through the event so the text is right before the first change;
    // other listeners of the event are called too.
    player->Currencies.OnMoneyChange.Invoke(player->Currencies.money());
}

// Acts on the holder rather than the button's own object, which state changes switch separately.
void UIElementSystem::SetHide(bool switchOff) {
    if (_restartButtonParent) _restartButtonParent->gameObject()->SetActive(!switchOff);
}

void UIElementSystem::OnDestroy() { Unsubscribe(); }

void UIElementSystem::Unsubscribe() {
    Bootstrap::OnStateChangedEvent.RemoveOwner(this);
    if (player) player->Currencies.OnMoneyChange.RemoveOwner(this);
}

}  // namespace Velkor
