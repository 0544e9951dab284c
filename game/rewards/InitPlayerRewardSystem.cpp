#include "game/rewards/InitPlayerRewardSystem.h"

#include "engine/core/Log.h"
#include "game/catalogue/InventoryManager.h"
#include "game/framework/GameData.h"
#include "game/framework/PlayerData.h"
#include "game/rewards/DailyMissionsDB.h"
#include "game/rewards/RewardCreator.h"

namespace Velkor {

void InitPlayerRewardSystem::OnInit() {
    InitPlayerReward();
    ShopCallBacks& shop = game->shopCallBacks;
    shop.OnBuyNewSkin.RemoveOwner(this);  // a state started again listens once
    shop.OnBuyNewSkin.Add([this] { OnSkinBought(); }, this);
}

// The bar's skin is chosen at the level's start, while the shop still sells it: bought, it
// would be granted a second time when the bar is full.
void InitPlayerRewardSystem::OnSkinBought() {
    const MissionReward& target = player->rewardInfo.SkinReward;
    if (target.eRewardType != ERewardType::Skin) return;
    if (!InventoryManager::GetInstance().HasItem(target.Key)) return;
    InitPlayerReward();
}

void InitPlayerRewardSystem::InitPlayerReward() {
    if (!dailyMissionsDB) {
        engine::Log::Error("InitPlayerRewardSystem has no daily missions database");
        return;
    }
    // Starts null and is filled by GetRewardCallback, which must happen before the dereferences
    // below.
    std::shared_ptr<MissionReward> reward;
    auto callback =
        RewardCreator::GetRewardCallback(std::make_shared<MissionReward>(), shopItemDBs,
                                         *dailyMissionsDB, ERewardType::Skin, reward, 1);
    player->rewardInfo.SkinRewardCallback = callback;
    player->rewardInfo.SkinReward = *reward;
    game->LevelRewardInfo.SkinReward = *reward;
    game->LevelRewardInfo.SkinRewardCallback = callback;
    // No skin is left to give: the full progress bar grants nothing.
    if (reward->eRewardType == ERewardType::Currency) player->rewardInfo.SkinRewardCallback = {};
    InventoryManager::GetInstance().AddAsBlockedForReward(reward->Key);
}

}  // namespace Velkor
