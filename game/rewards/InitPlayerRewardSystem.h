#pragma once

#include <memory>
#include <vector>

#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

class DailyMissionsDB;
class ShopItemDB;

/// Chooses, each time its state starts, the skin the result screen's progress bar fills
/// towards, and blocks it for every other reward of this run. When the shop sells that very
/// skin, the bar moves on to another.
class InitPlayerRewardSystem : public GameSystem, public IIniting {
public:
    void OnInit() override;

    std::vector<std::shared_ptr<ShopItemDB>> shopItemDBs;  // searched in this order
    std::shared_ptr<DailyMissionsDB> dailyMissionsDB;

private:
    void InitPlayerReward();
    void OnSkinBought();
};

}  // namespace Velkor
