#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/AdsInfo.h"
#include "game/framework/DailyMissionsEvents.h"
#include "game/framework/Drawing.h"
#include "game/framework/EHitCause.h"
#include "game/framework/IInjectable.h"
#include "game/framework/LevelPlan.h"
#include "game/framework/RewardInfo.h"
#include "game/framework/ShopCallBacks.h"

namespace Velkor {

class PlaneComponent;

/// The level in progress, shared by every system; a new one per scene load.
class GameData : public IInjectable {
public:
    GameData() = default;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    std::vector<engine::Ref<PlaneComponent>>& enemiesPlanes() { return _enemiesPlanes; }
    void SetEnemiesPlanes(std::vector<engine::Ref<PlaneComponent>> planes) {
        _enemiesPlanes = std::move(planes);
    }
    engine::Transform* MoneyHolder() const { return _moneyHolder.get(); }
    void SetMoneyHolder(engine::Transform* holder) { _moneyHolder = holder; }
    engine::GameObject* CoinPrefab() const { return _coinPrefab.get(); }
    void SetCoinPrefab(engine::GameObject* prefab) { _coinPrefab = prefab; }

    /// The level's plan once it is resolved; before that (and in a scene without a level list)
    /// the plan of a bare level: the first enemy alone, the first detail set and look, no scene
    /// object, no key.
    const LevelPlan& Plan() const {
        static const LevelPlan bare;
        return levelPlan ? *levelPlan : bare;
    }

    std::optional<LevelPlan> levelPlan;  // resolved at the level's start
    engine::Ref<PlaneComponent> playerPlane;
    int availableBallsCount = 0;  // ball budget of the level
    int usedBallsCount = 0;
    std::vector<std::vector<bool>> objectsConnections;  // per scene object, per check point
    bool allDetailsWereConnected = false;
    int inkWillPaint = 0;  // ink including the stroke in progress
    int sawedInk = 0;      // ink of finished strokes
    bool win = false;
    EHitCause hitCause = EHitCause::None;  // the hit that decided the match
    int hitBy = -1;  // the machine whose part dealt that hit (the pilot's own for the ground)
    ShopCallBacks shopCallBacks;
    // The equipped ball skin's material once the shop has applied it: the player's bullets and
    // balls wear it.
    std::shared_ptr<engine::Material> ballSkinMaterial;
    engine::Event<> OnKeyActivate;
    DailyMissionsEvents DailyMissionEvents;
    Velkor::Drawing Drawing;
    RewardInfo LevelRewardInfo;
    engine::Event<> OnInkOut;
    Velkor::AdsInfo AdsInfo;

private:
    std::vector<engine::Ref<PlaneComponent>> _enemiesPlanes;
    engine::Ref<engine::Transform> _moneyHolder;
    engine::Ref<engine::GameObject> _coinPrefab;
};

}  // namespace Velkor
