#include "game/rewards/ClaimRewardCompositePanel.h"

#include "engine/core/Api.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/GameData.h"
#include "game/framework/PlayerData.h"
#include "game/rewards/CoinsSpawner.h"
#include "game/rewards/RewardCreator.h"
#include "game/rewards/RewardGetterSystem.h"

namespace Velkor {

void ClaimRewardCompositePanel::Awake() {
    if (ClaimBtn) ClaimBtn->onClick().AddListener([this] { StartCoroutine(GetReward()); });
}

void ClaimRewardCompositePanel::Activate() {
    CompositePanel::Activate();
    Show(ClaimBtn.get(), false);
    SetReward(_playerData ? _playerData->rewardInfo.Money : 0, nullptr);
}

void ClaimRewardCompositePanel::SetReward(int money, std::function<void()> onMoneyAdded) {
    if (tMP_Text) tMP_Text->SetText(engine::Format("+{0}", money));
    if (onMoneyAdded) onMoneyAdded();
    StartCoroutine(ShowClaimLater());
}

engine::Routine ClaimRewardCompositePanel::ShowClaimLater() {
    co_await engine::WaitForSeconds(1.0f);
    Show(ClaimBtn.get(), true);
}

engine::Routine ClaimRewardCompositePanel::GetReward() {
    if (!_playerData || !_game) co_return;
    // Taken off the bank before the grant: a second press finds nothing to pay.
    const int money = _playerData->rewardInfo.Money;
    _playerData->rewardInfo.Money = 0;
    Show(ClaimBtn.get(), false);
    if (engine::Transform* holder = _game->MoneyHolder())
        CoinsSpawner::EezySpawnCoins(_game->CoinPrefab(), &ClaimBtn->transform(),
                                     holder->Position());
    if (dailyMissionsDB) {
        std::shared_ptr<MissionReward> reward;
        auto grant = RewardCreator::GetRewardCallback(std::make_shared<MissionReward>(),
                                                      shopItemDBs, *dailyMissionsDB,
                                                      ERewardType::Currency, reward, money);
        MissionOverArgs args;
        if (grant) {
            engine::Log::InfoF("Coins shown: claim {0}", money);
            grant(this, args);
        }
    }
    co_await engine::WaitForSeconds(3.0f);
    // The paid coins reach the disk before the next panel: a process killed from here on keeps
    // them, and one killed earlier replays the level with the bank it saved.
    if (auto* grants = engine::FindObjectOfType<RewardGetterSystem>())
        grants->FinishPendingGrants();
    Bootstrap::SaveGame();
    getTopParent().ActivateNext();
}

}  // namespace Velkor
