#include "game/battle/SaveResultDataSystem.h"
#include "game/battle/ShowResultSystem.h"
#include "game/scene/BattleTables.h"
#include "game/scene/SceneStartup.h"

namespace Velkor::BattleTables {

using SceneStartup::AddSystem;

void AddResultSystems(const LevelStates& states, const GameSceneParts& parts) {
    // Hides both panels on entry, then shows the win or the lose panel.
    AddSystem<ShowResultSystem>(*states.result, "ShowResultSystem")->panelDelay =
        parts.shooting.data->outcome.resultDelay;
    // Records the outcome and leaves the level when the panels are done.
    AddSystem<SaveResultDataSystem>(*states.result, "SaveResultDataSystem");
}

}  // namespace Velkor::BattleTables
