/*
 * Finds a machine's pilot by enemy slot or plane index, checking the range, the machine and the
 * pilot on the way.
 */
#include "game/battle/PlanePilots.h"

#include "game/machine/PlaneComponent.h"

namespace Velkor {

CharacterComponent* PlanePilots::Player(const GameData& game) {
    const PlaneComponent* plane = game.playerPlane.get();
    return plane ? plane->characterComponent.get() : nullptr;
}

CharacterComponent* PlanePilots::Enemie(GameData& game, int slot) {
    const auto& planes = game.enemiesPlanes();
    if (slot < 0 || static_cast<size_t>(slot) >= planes.size()) return nullptr;
    const PlaneComponent* plane = planes[static_cast<size_t>(slot)].get();
    return plane ? plane->characterComponent.get() : nullptr;
}

CharacterComponent* PlanePilots::OfPlane(GameData& game, int planeIndex) {
    // A negative index needs no check here: -1 becomes slot -2, which Enemie turns into null.
    return planeIndex == 0 ? Player(game) : Enemie(game, planeIndex - 1);
}

}  // namespace Velkor
