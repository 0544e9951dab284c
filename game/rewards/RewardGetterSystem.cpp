/*
 * Turns grant signals into inventory items and coins on the balance. An item is added at once; a
 * coin grant joins the pending list and GrantAsync pays it step by step. FinishPendingGrants pays
 * the rest in one go, and because both count in the same stepsDone, no step is paid twice.
 */
#include "game/rewards/RewardGetterSystem.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/signals/SignalRegistry.h"
#include "game/catalogue/InventoryManager.h"

namespace Velkor {

void RewardGetterSystem::OnInit() {
    game->SetMoneyHolder(moneyHolder.get());
    game->SetCoinPrefab(coinPrefab.get());
    auto& signals = engine::SignalRegistry::Shared();
    // A second entry of the state must not listen twice: each grant would count double.
    signals.Get<GrantItemSignal>().RemoveListeners(this);
    signals.Get<GrantCurrencySignal>().RemoveListeners(this);
    signals.Get<GrantItemSignal>().AddListener(
        [this](const GrantItemInfo& info) { TryGrantItem(info); }, this);
    signals.Get<GrantCurrencySignal>().AddListener(
        [this](const AddCurrencyInfo& info) { TryGrantCurrency(info); }, this);
}

void RewardGetterSystem::OnDisable() { FinishPendingGrants(); }

void RewardGetterSystem::OnDestroy() {
    // The listeners capture this, so they go before the object does, and no new grant can start
    // while the owed coins are paid.
    auto& signals = engine::SignalRegistry::Shared();
    signals.Get<GrantItemSignal>().RemoveListeners(this);
    signals.Get<GrantCurrencySignal>().RemoveListeners(this);
    FinishPendingGrants();
}

void RewardGetterSystem::TryGrantItem(const GrantItemInfo& info) {
    engine::Log::Warning("Adding: " + info.ItemName);
    InventoryManager& inventory = InventoryManager::GetInstance();
    // A repeated grant of an owned skin changes nothing.
    if (!inventory.HasItem(info.ItemName)) inventory.AddItem(info.ItemName);
}

void RewardGetterSystem::TryGrantCurrency(const AddCurrencyInfo& info) {
    if (info.ammount < 0) {
        engine::Log::Warning("A coin grant of " + std::to_string(info.ammount) + " was refused");
        return;
    }
    auto grant = std::make_shared<PendingGrant>(PendingGrant{info.ammount, 0});
    // Listed before the activity check, because FinishPendingGrants pays only what is in the list.
    pending.push_back(grant);
    // A switched-off object runs no routine: the coins are added at once rather than lost.
    if (!gameObject()->ActiveInHierarchy()) {
        FinishPendingGrants();
        return;
    }
    StartCoroutine(GrantAsync(std::move(grant)));
}

engine::Routine RewardGetterSystem::GrantAsync(std::shared_ptr<PendingGrant> grant) {
    engine::Log::WarningF("TO ADD AMMOUNT: {0}", grant->ammount);
    while (grant->stepsDone < kGrantSteps) {
        AddMoney(StepCoins(grant->ammount, grant->stepsDone));
        // Counted before the wait: if FinishPendingGrants runs during it with 3 steps done, it
        // pays steps 3 to 9, and the routine then wakes to a finished grant and leaves the loop.
        ++grant->stepsDone;
        co_await engine::WaitForSecondsRealtime(kStepSeconds);
    }
    // Finds nothing to erase when FinishPendingGrants has already emptied the list.
    std::erase(pending, grant);
}

void RewardGetterSystem::FinishPendingGrants() {
    for (const auto& grant : pending) {
        for (; grant->stepsDone < kGrantSteps; ++grant->stepsDone)
            AddMoney(StepCoins(grant->ammount, grant->stepsDone));
    }
    pending.clear();
}

int RewardGetterSystem::StepCoins(int ammount, int step) {
    // 47 coins make nine steps of 4 and a last one of 4 + 7 = 11; 7 coins make nine steps of 0 and
    // a last one of 7.
    const int tenth = ammount / kGrantSteps;
    return step == kGrantSteps - 1 ? tenth + ammount % kGrantSteps : tenth;
}

void RewardGetterSystem::AddMoney(int coins) {
    if (!player) return;
    // A negative balance counts as 0, which also keeps INT_MAX - money below from overflowing.
    const int money = std::max(0, player->Currencies.money());
    // The balance stops at the largest int rather than wrapping round to a negative one.
    player->Currencies.SetMoney(coins > INT_MAX - money ? INT_MAX : money + coins);
}

}  // namespace Velkor
