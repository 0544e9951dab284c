/*
 * Adds three reward systems to the given state and wires them with the data, coin and balance
 * parts held in `parts.rewards`.
 */
#include "game/scene/RewardsTable.h"

#include "game/rewards/InitPlayerRewardSystem.h"
#include "game/rewards/MoneyCounterSystem.h"
#include "game/rewards/RewardGetterSystem.h"
#include "game/scene/SceneStartup.h"
#include "game/shop/ShopLoaderSystem.h"

namespace Velkor::RewardsTable {

void AddRewardSystems(GameStateSetuper& drawing, const GameSceneParts& parts) {
    using SceneStartup::AddSystem;
    using SceneStartup::After;
    // Dereferenced at once, so the rewards builder must have run before this.
    const RewardsData& data = *parts.rewards.data;
    // After the shop's loader: reward creation reads what the player owns.
    auto* skin = AddSystem<InitPlayerRewardSystem>(drawing, "InitPlayerRewardSystem",
                                                   After<ShopLoaderSystem>{});
    skin->shopItemDBs = data.catalogue.shopItemDBs;
    skin->dailyMissionsDB = data.dailyMissionsDB;
    // Follows InitPlayerRewardSystem only by being added later: no order rule is recorded for it,
    // so the start-up check does not cover its place.
    auto* getter = AddSystem<RewardGetterSystem>(drawing, "RewardGetterSystem");
    getter->SetCoinPrefab(parts.rewards.coinTemplate);
    getter->SetMoneyHolder(parts.rewards.moneyHolder);
    AddSystem<MoneyCounterSystem>(drawing, "MoneyCounterSystem")->animator =
        parts.rewards.moneyCounterAnimator;
}

}  // namespace Velkor::RewardsTable
