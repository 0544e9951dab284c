#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rewards/CompositePanel.h"

namespace Velkor {

class DailyMissionsDB;
class ShopItemDB;

/// The last panel of a win: shows the banked coins and pays them out on its claim button.
class ClaimRewardCompositePanel : public CompositePanel {
public:
    void Awake() override;
    void Activate() override;
    /// Shows "+money", then the claim button a second later.
    void SetReward(int money, std::function<void()> onMoneyAdded);

    // Set in the scene.
    engine::Ref<engine::ui::Text> tMP_Text;
    engine::Ref<engine::ui::Button> ClaimBtn;
    std::shared_ptr<DailyMissionsDB> dailyMissionsDB;
    std::vector<std::shared_ptr<ShopItemDB>> shopItemDBs;

private:
    engine::Routine ShowClaimLater();
    engine::Routine GetReward();
};

}  // namespace Velkor
