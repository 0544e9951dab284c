/*
 * Builds one enemy machine on init, parents it under the holder if there is one and gives the game
 * a one-entry enemy list; with no ball template it logs a warning and stops.
 */
#include "game/scene/FirstEnemieSystem.h"

#include "engine/core/Log.h"
#include "game/assembly/EnemyMachineBuilder.h"
#include "game/assembly/PlaneComponent.h"

namespace Velkor {

void FirstEnemieSystem::OnInit() {
    if (!game) return;
    if (!ballTemplate) {
        engine::Log::Warning("No ball template: the level has no enemy machine");
        return;
    }
    PlaneComponent* plane = EnemyMachineBuilder::Build(enemy, *ballTemplate, 1);
    if (machines) plane->transform().SetParent(machines.get(), true);
    game->SetEnemiesPlanes({engine::Ref<PlaneComponent>(plane)});
}

}  // namespace Velkor
