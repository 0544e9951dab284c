#include "game/rewards/RewardCreator.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/signals/SignalRegistry.h"
#include "game/catalogue/EquipmentManager.h"
#include "game/catalogue/InventoryManager.h"
#include "game/catalogue/ShopItemDB.h"
#include "game/rewards/DailyMissionsDB.h"
#include "game/rewards/RewardSignals.h"

namespace Velkor {

namespace {

using RewardPtr = std::shared_ptr<MissionReward>;

// A template without picture takes the reward of a mission of the wanted type, preferring
// one with the same key.
void TakeMissionTemplate(RewardPtr& reward, const DailyMissionsDB& missions, ERewardType type) {
    // Remembered while the search for an equal key goes on, and used only if none is found.
    const DailyMission* firstOfType = nullptr;
    for (const DailyMission& mission : missions.GetElements()) {
        if (mission.missionReward.eRewardType != type) continue;
        if (!firstOfType) firstOfType = &mission;
        if (mission.missionReward.Key == reward->Key) {
            // Points `reward` at a fresh copy, so later changes touch neither the mission database
            // nor the caller's old template.
            reward = std::make_shared<MissionReward>(mission.missionReward.DeepCopy());
            return;
        }
    }
    // If no mission has the wanted type, the reward stays as it was, still without a picture.
    if (firstOfType)
        reward = std::make_shared<MissionReward>(firstOfType->missionReward.DeepCopy());
}

// Every catalogue with a free item blocks its first one; the last such catalogue gives the
// skin. Returns whether any catalogue had a free item.
bool ChooseSkin(MissionReward& reward, const std::vector<std::shared_ptr<ShopItemDB>>& dbs) {
    InventoryManager& inventory = InventoryManager::GetInstance();
    bool found = false;
    for (const auto& db : dbs) {
        for (const ShopItemData& item : db->GetElements()) {
            if (!inventory.CanSetAsReward(item.ItemKey())) continue;
            // A locked skin is earned by its milestone, never handed out before it.
            if (item.IsLockedByDefault() && !inventory.IsUnlocked(item.ItemKey())) continue;
            reward.SpriteFill = item.RewardFill;
            reward.SpriteOutLine = item.RewardOutLine;
            reward.Icon = item.Icon();
            inventory.AddAsBlockedForReward(item.ItemKey());
            reward.Key = item.ItemKey();
            reward.dbKey = db->DBKey();
            found = true;
            break;
        }
    }
    return found;
}

void CompleteCoins(MissionReward& reward, const DailyMission* coinMission, int ammount) {
    // Set before the check, so the amount is right even when no mission can supply pictures.
    reward.Ammount = ammount;
    if (!coinMission) {
        engine::Log::Error("No daily mission pays coins: a coin reward has no pictures");
        return;
    }
    reward.SpriteOutLine = coinMission->missionReward.SpriteOutLine;
    reward.SpriteFill = coinMission->missionReward.SpriteFill;
}

RewardCreator::Callback CoinGrant(RewardPtr reward) {
    // The captured pointer keeps the record alive for as long as the callback exists.
    return [reward](const void*, MissionOverArgs&) {
        engine::SignalRegistry::Shared().Get<GrantCurrencySignal>().Dispatch(
            AddCurrencyInfo{reward->Ammount});
    };
}

RewardCreator::Callback SkinGrant(RewardPtr reward) {
    return [reward](const void*, MissionOverArgs&) {
        // The listener adds the item to the inventory, so the grant goes out before the same key
        // is equipped.
        engine::SignalRegistry::Shared().Get<GrantItemSignal>().Dispatch(
            GrantItemInfo{reward->Key, reward->Ammount});
        EquipmentManager::GetInstance().Equip(reward->Key, reward->dbKey, nullptr);
    };
}

}  // namespace

RewardCreator::Callback RewardCreator::GetRewardCallback(
    RewardPtr missionReward, const std::vector<std::shared_ptr<ShopItemDB>>& shopItemDBs,
    const DailyMissionsDB& dailyMissionsDB, ERewardType eRewardType,
    RewardPtr& missionRewardChanged, int ammount) {
    // With no template given, a default record is completed instead.
    RewardPtr reward = missionReward ? std::move(missionReward) : std::make_shared<MissionReward>();
    const DailyMission* coinMission = dailyMissionsDB.FirstCurrencyMission();
    // May replace the record, so only `reward` is used from here on, and the caller gets it back
    // through missionRewardChanged.
    if (reward->SpriteFill.empty()) TakeMissionTemplate(reward, dailyMissionsDB, eRewardType);
    if (reward->SpriteFill.empty() ||
        !InventoryManager::GetInstance().CanSetAsReward(reward->Key)) {
        if (ChooseSkin(*reward, shopItemDBs)) {
            // A new template starts as coins; a skin asked for and found is a skin, not coins
            // with a skin's picture.
            if (eRewardType == ERewardType::Skin) reward->eRewardType = ERewardType::Skin;
        } else if (coinMission) {
            // Replaces the whole record, type included: a request for a skin can therefore end as
            // a coin reward, whose amount is then set below.
            reward = std::make_shared<MissionReward>(coinMission->missionReward.DeepCopy());
        }
    }
    // Has to follow the skin search, which may have put a skin's pictures into a record that still
    // pays coins; the coin mission's pictures overwrite them.
    if (reward->eRewardType == ERewardType::Currency) CompleteCoins(*reward, coinMission, ammount);
    missionRewardChanged = reward;
    // Goes by the finished record's type, not the requested one, because the stages above may have
    // settled on another.
    switch (reward->eRewardType) {
        case ERewardType::Skin: return SkinGrant(reward);
        case ERewardType::Currency: return CoinGrant(reward);
    }
    return nullptr;
}

}  // namespace Velkor
