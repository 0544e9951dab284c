/*
 * Keeps the counter text in step with the balance but lets rises lag behind. Each notification is
 * stored in latest; a rise above the shown number waits in a coroutine, and anything else goes
 * straight to Show, which updates shown and the text together.
 */
#include "game/battle/MoneyCounterSystem.h"

#include <algorithm>
#include <string>

#include "game/framework/Bootstrap.h"

namespace Velkor {

void MoneyCounterSystem::OnInit() {
    // A second entry of the state must not follow twice.
    player->Currencies.OnMoneyChange.RemoveOwner(this);
    Bootstrap::OnStateChangedEvent.RemoveOwner(this);
    player->Currencies.OnMoneyChange.Add([this](int balance) { OnMoneyChange(balance); }, this);
    Bootstrap::OnStateChangedEvent.Add([this](EGamestate state) { OnStateChanged(state); }, this);
    latest = player->Currencies.money();
    Show(latest);
}

void MoneyCounterSystem::OnDestroy() {
    if (player) player->Currencies.OnMoneyChange.RemoveOwner(this);
    Bootstrap::OnStateChangedEvent.RemoveOwner(this);
}

void MoneyCounterSystem::OnMoneyChange(int balance) {
    latest = balance;
    if (balance <= shown || !gameObject()->ActiveInHierarchy()) {
        Show(balance);
        return;
    }
    StartCoroutine(ShowWhenArrived(balance));
}

void MoneyCounterSystem::OnStateChanged(EGamestate state) {
    if (state == EGamestate::Result && animator) animator->SetTrigger("Show");
}

// Waits in real time, as the bursts do; a purchase made meanwhile is not undone.
engine::Routine MoneyCounterSystem::ShowWhenArrived(int balance) {
    co_await engine::WaitForSecondsRealtime(arrivalSeconds);
    // With 10 shown, a rise to 50 followed by a purchase down to 30 starts two waits. The first
    // shows min(50, 30) = 30, and the second then finds nothing higher to show.
    if (balance > shown) Show(std::min(balance, latest));
}

void MoneyCounterSystem::Show(int balance) {
    shown = balance;
    if (counterText) counterText->SetText(std::to_string(balance));
}

}  // namespace Velkor
