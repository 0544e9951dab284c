#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/rewards/RewardSignals.h"

namespace Velkor {

/// The one listener of the grant signals: adds granted skins to the inventory and counts
/// granted coins into the balance in ten steps over 1.4 s.
class RewardGetterSystem : public GameSystem, public IIniting {
public:
    static constexpr int kGrantSteps = 10;
    static constexpr float kStepSeconds = 0.14f;

    /// Publishes the coin template and the balance element, and listens to both signals.
    void OnInit() override;
    /// Adds at once what the running coin grants have not added yet, so that a save made now
    /// holds every granted coin; the grants then end.
    void FinishPendingGrants();

    void SetCoinPrefab(engine::GameObject* prefab) { coinPrefab = prefab; }
    void SetMoneyHolder(engine::Transform* holder) { moneyHolder = holder; }

protected:
    // Switched off or destroyed mid-grant: the routines stop, so their coins are added at once.
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct PendingGrant {
        int ammount = 0;
        int stepsDone = 0;
    };

    void TryGrantItem(const GrantItemInfo& info);
    void TryGrantCurrency(const AddCurrencyInfo& info);
    engine::Routine GrantAsync(std::shared_ptr<PendingGrant> grant);
    /// Coins of step `step` (0-based) of a grant: a tenth, the remainder with the last.
    static int StepCoins(int ammount, int step);
    void AddMoney(int coins);

    engine::Ref<engine::GameObject> coinPrefab;
    engine::Ref<engine::Transform> moneyHolder;
    std::vector<std::shared_ptr<PendingGrant>> pending;  // grants still counting up
};

}  // namespace Velkor
