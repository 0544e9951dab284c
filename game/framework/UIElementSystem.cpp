/*
 * Wires on-screen elements to game events: handlers added in OnInit switch elements by game state
 * and write the balance as text. They capture copies of the element references and state lists, so
 * changing a list after OnInit has no effect on a handler already added.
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

// Shows `go` exactly in the listed states; the handler outlives nothing it reaches into.
template <class T>
void FollowStates(engine::Ref<T> element, const std::vector<EGamestate>& states) {
    Bootstrap::OnStateChangedEvent.Add([element, states](EGamestate s) {
        if (element) element->gameObject()->SetActive(Lists(states, s));
    });
}

}  // namespace

void UIElementSystem::OnInit() {
    if (_restartButton) _restartButton->onClick().AddListener([] { Bootstrap::GameRestart(0); });
    FollowStates(_moneyCountImage, statesForMoney);
    FollowStates(_restartButton, statesForRestat);
    FollowStates(_keyCounterParent, statesForKeyCounter);
    engine::Ref<engine::ui::Text> text = _moneyCountText;
    player->Currencies.OnMoneyChange.Add([text](int balance) {
        if (text) text->SetText(std::to_string(balance));
    });
    // Raised by hand once the handler is in place, so the label shows the balance before its first
    // change; other listeners already added receive this call too.
    player->Currencies.OnMoneyChange.Invoke(player->Currencies.money());
}

void UIElementSystem::SetHide(bool switchOff) {
    if (_restartButtonParent) _restartButtonParent->gameObject()->SetActive(!switchOff);
}

}  // namespace Velkor
