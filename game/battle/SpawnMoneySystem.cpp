#include "game/battle/SpawnMoneySystem.h"

#include "engine/core/Log.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/EventManager.h"
#include "game/machine/CharacterComponent.h"
#include "game/rewards/CoinsSpawner.h"
#include "game/rewards/RewardCreator.h"

namespace Velkor {

void SpawnMoneySystem::OnInit() {
    if (EventManager* hub = EventManager::Instance())
        hub->OnSpawnVFX.Add([this](engine::Transform* parent, EVFXType type,
                                   bool connect) { CheckSpawnMoney(parent, type, connect); },
                            this);
    StartCoroutine(SwitchingOffMoneyCOunter());
}

void SpawnMoneySystem::OnDispose() {
    if (EventManager* hub = EventManager::Instance()) hub->OnSpawnVFX.RemoveOwner(this);
}

// Pilots of machines 0 and 1 are the player's and the main enemy's; the rest are small enemies.
// Only the fight pays: once the outcome is decided a small enemy still falling pays nothing.
void SpawnMoneySystem::CheckSpawnMoney(engine::Transform* spawnParent, EVFXType vfxType, bool) {
    if (vfxType != EVFXType::Explosion || !spawnParent) return;
    if (!Fighting()) return;
    const auto* pilot = spawnParent->gameObject()->GetComponent<CharacterComponent>();
    if (!pilot || pilot->planeIndex <= 1) return;
    SpawnMoney(spawnParent);
    StartCoroutine(ShowMoney());
}

void SpawnMoneySystem::SpawnMoney(engine::Transform*) {
    // The burst starts from the counter's grandparent, not from the enemy.
    engine::Transform* holder =
        moneyCounter && moneyCounter->Parent() ? moneyCounter->Parent()->Parent() : nullptr;
    if (holder) CoinsSpawner::EezySpawnCoins(coinPrefab.get(), holder, moneyCounter->Position());
    if (!dailyMissionsDB) return;
    std::shared_ptr<MissionReward> reward;
    auto grant = RewardCreator::GetRewardCallback(std::make_shared<MissionReward>(), shopItemDBs,
                                                  *dailyMissionsDB, ERewardType::Currency, reward,
                                                  coinsToSpawn);
    MissionOverArgs args;
    if (!grant) return;
    engine::Log::InfoF("Coins shown: pilot {0}", reward->Ammount);
    grant(this, args);
}

engine::Routine SpawnMoneySystem::ShowMoney() {
    Trigger("Show");
    co_await engine::WaitForSeconds(switchOffMoneyCounterTime);
    Trigger("Return");
}

engine::Routine SpawnMoneySystem::SwitchingOffMoneyCOunter() {
    co_await engine::WaitForSeconds(switchOffMoneyCounterAtStartTime);
    Trigger("Return");
}

// After the fight the counter stays in: the result panels pay into it.
void SpawnMoneySystem::Trigger(const char* name) {
    if (animator && Fighting()) animator->SetTrigger(name);
}

bool SpawnMoneySystem::Fighting() { return Bootstrap::GetCurrentGamestate() == EGamestate::Game; }

}  // namespace Velkor
