#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/framework/EVFXType.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IIniting.h"

namespace Velkor {

class DailyMissionsDB;
class ShopItemDB;

/// Coins for every hit on a small enemy's pilot: paid at once, with a burst of coins flying into
/// the coin counter, which slides in for a moment. Also slides the counter out early in the fight.
class SpawnMoneySystem : public GameSystem, public IIniting, public IDisposing {
public:
    void OnInit() override;
    void OnDispose() override;

    // Scene-set.
    std::vector<std::shared_ptr<ShopItemDB>> shopItemDBs;
    std::shared_ptr<DailyMissionsDB> dailyMissionsDB;
    engine::Ref<engine::GameObject> coinPrefab;
    engine::Ref<engine::Transform> moneyCounter;  // the counter's object; the coins fly to it
    engine::Ref<engine::Animator> animator;       // the counter's "Show" and "Return"
    int coinsToSpawn = 10;
    float switchOffMoneyCounterAtStartTime = 2.0f;
    float switchOffMoneyCounterTime = 2.0f;

private:
    void CheckSpawnMoney(engine::Transform* spawnParent, EVFXType vfxType, bool connectToParent);
    void SpawnMoney(engine::Transform* spawnParent);
    engine::Routine ShowMoney();
    engine::Routine SwitchingOffMoneyCOunter();
    void Trigger(const char* name);
    static bool Fighting();
};

}  // namespace Velkor
