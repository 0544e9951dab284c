/*
 * Adds the mission and daily reward systems to the drawing state and hands each its tuning, view
 * and data sources. MissionsBuilder::Build has to run first: missions.data is null until then and
 * is read here without a check.
 */
#include "game/scene/MissionsTable.h"

#include "game/rewards/DailyMissionsSystem.h"
#include "game/rewards/DailyRewardSystem.h"
#include "game/rewards/MissionHooksSystem.h"
#include "game/rewards/MissionScreenSystem.h"
#include "game/scene/SceneStartup.h"

namespace Velkor::MissionsTable {

void AddMissionSystems(GameStateSetuper& drawing, const GameSceneParts& parts) {
    using SceneStartup::AddSystem;
    const MissionsSceneParts& missions = parts.missions;
    auto* daily = AddSystem<DailyMissionsSystem>(drawing, "DailyMissionsSystem");
    daily->tuning = missions.data->missions;
    daily->dailyMissionsDB = parts.rewards.data->dailyMissionsDB;
    daily->shopItemDBs = parts.rewards.data->catalogue.shopItemDBs;
    // Listens from the first frame of the level: balls break and minutes pass in every state.
    AddSystem<MissionHooksSystem>(drawing, "MissionHooksSystem");
    auto* screen = AddSystem<MissionScreenSystem>(drawing, "MissionScreenSystem");
    screen->view = missions.view;
    // The screen works on the very system added above, so `daily` must exist before it.
    screen->missions = daily;
    auto* reward = AddSystem<DailyRewardSystem>(drawing, "DailyRewardSystem");
    reward->view = missions.dailyReward;
    reward->coinsByDay = missions.data->dailyRewardCoins;
    // The same catalogue and missions DB that DailyMissionsSystem gets, so both reward paths draw
    // on one source.
    reward->shopItemDBs = parts.rewards.data->catalogue.shopItemDBs;
    reward->dailyMissionsDB = parts.rewards.data->dailyMissionsDB;
}

}  // namespace Velkor::MissionsTable
