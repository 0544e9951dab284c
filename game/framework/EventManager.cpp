/*
 * Announces that all details are connected, latching the flag after the handlers return.
 */
#include "game/framework/EventManager.h"

namespace Velkor {

void EventManager::AllDetailConnected() {
    if (allDetailConntected) return;
    Raise(OnAllDetailsConnected);
    allDetailConntected = true;
}

}  // namespace Velkor
