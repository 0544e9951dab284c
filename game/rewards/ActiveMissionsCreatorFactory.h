#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/framework/ActiveMission.h"
#include "game/framework/DailyMissionsEvents.h"

namespace Velkor {

class DailyMission;
class DailyMissionsDB;
class ShopItemDB;

/// Builds live missions: each counts the event of its type and pays its reward once claimed.
class ActiveMissionsCreatorFactory {
public:
    /// A mission of `dailyMission` counting from `startAmmount` towards its target plus
    /// `additiveAmmountToFinish` (a coin reward grows by 100 per additive count); nothing, with
    /// an error in the log, for a type that no event counts. The mission's handler stays on
    /// `dailyEvents` until it is claimed or `dailyEvents` is gone.
    [[nodiscard]] std::optional<ActiveMission> CreateActiveMission(
        const DailyMission& dailyMission, const std::shared_ptr<DailyMissionsEvents>& dailyEvents,
        const std::vector<std::shared_ptr<ShopItemDB>>& shopItemDBs, int startAmmount,
        int additiveAmmountToFinish, const DailyMissionsDB& dailyMissionsDB) const;
};

}  // namespace Velkor
