/*
 * Gathers references to a system's injectable fields, so that an offered object is stored straight
 * into them.
 */
#include "game/framework/GameSystem.h"

namespace Velkor {

InjectionSlots GameSystem::CollectSlots() {
    InjectionSlots slots;
    slots.Add(player);
    slots.Add(config);
    slots.Add(game);
    DeclareSlots(slots);
    return slots;
}

}  // namespace Velkor
