/*
 * Adds the systems that watch how a fight ends to the game state and passes them their tuning and
 * the widgets they drive. The tuning comes from the shooting data's outcome section, the widgets
 * from the flight screen, which may be absent.
 */
#include "game/battle/BossHealthSystem.h"
#include "game/battle/CheckCharacterContactSystem.h"
#include "game/battle/CheckDistanceSystem.h"
#include "game/battle/StalemateSystem.h"
#include "game/scene/BattleTables.h"
#include "game/scene/SceneStartup.h"

namespace Velkor::BattleTables {

using SceneStartup::AddSystem;

void AddOutcomeSystems(const LevelStates& states, const GameSceneParts& parts) {
    const ShootingData::Outcome& data = parts.shooting.data->outcome;
    // Listens to the pilots' hits from the first frame of the fight.
    AddSystem<CheckCharacterContactSystem>(*states.game, "CheckCharacterContactSystem");
    auto* distances = AddSystem<CheckDistanceSystem>(*states.game, "CheckDistanceSystem");
    distances->tuning = data.distances;
    distances->groundPoint = parts.shooting.groundPoint;
    auto* stalemate = AddSystem<StalemateSystem>(*states.game, "StalemateSystem");
    stalemate->stalemateSeconds = data.stalemateSeconds;
    stalemate->countdownSeconds = data.stalemateCountdownSeconds;
    // Without a flight screen the system is still added and keeps its tuning; only its banner and
    // text are left unset.
    if (const GameUIScreen* screen = parts.flight.screen) {
        stalemate->countdownBanner = screen->StalemateBanner();
        stalemate->countdownText = screen->StalemateText();
    }
    // Reads the boss's balls once they are loaded, like the stalemate's count.
    auto* boss = AddSystem<BossHealthSystem>(*states.game, "BossHealthSystem");
    // The same rule as for the countdown: no screen, no bar or health widget, but the system is
    // there.
    if (const GameUIScreen* screen = parts.flight.screen) {
        boss->bar = screen->BossBar();
        boss->health = screen->BossHealth();
    }
}

}  // namespace Velkor::BattleTables
