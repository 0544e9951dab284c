#include "game/battle/SaveResultDataSystem.h"
#include "game/battle/ShowResultSystem.h"
#include "game/battle/SpawnMoneySystem.h"
#include "game/scene/BattleTables.h"
#include "game/scene/SceneStartup.h"

namespace Velkor::BattleTables {

using SceneStartup::AddSystem;

void AddResultSystems(const LevelStates& states, const GameSceneParts& parts) {
    // Coins for the small enemies' pilots during the fight.
    auto* coins = AddSystem<SpawnMoneySystem>(*states.game, "SpawnMoneySystem");
    coins->shopItemDBs = parts.rewards.data->catalogue.shopItemDBs;
    coins->dailyMissionsDB = parts.rewards.data->dailyMissionsDB;
    coins->coinPrefab = parts.rewards.coinTemplate;
    coins->moneyCounter = parts.rewards.moneyHolder;
    coins->animator = parts.rewards.moneyCounterAnimator;
    // Hides both panels on entry, then shows the win or the lose panel.
    AddSystem<ShowResultSystem>(*states.result, "ShowResultSystem")->panelDelay =
        parts.shooting.data->outcome.resultDelay;
    // Records the outcome and leaves the level when the panels are done.
    AddSystem<SaveResultDataSystem>(*states.result, "SaveResultDataSystem");
}

}  // namespace Velkor::BattleTables
