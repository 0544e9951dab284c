#include "game/assembly/FinishDrawingSystem.h"

#include <algorithm>

#include "game/framework/EventManager.h"

namespace Velkor {

void FinishDrawingSystem::OnInit() {
    EventManager* hub = EventManager::Instance();
    hub->OnSpawnInk.Add([this] { CheckInk(); }, this);
    hub->OnSpawnBall.Add([this] { CheckConnection(); }, this);
    // The zone flags change on draw events (this subscribes after the zone test does), so a
    // hull completed by its last stroke is announced without waiting for another ball.
    hub->OnDrawLine.Add([this] { CheckConnection(); }, this);
}

void FinishDrawingSystem::OnDispose() {
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnSpawnInk.RemoveOwner(this);
        hub->OnSpawnBall.RemoveOwner(this);
        hub->OnDrawLine.RemoveOwner(this);
    }
}

void FinishDrawingSystem::OnDestroy() { OnDispose(); }

void FinishDrawingSystem::CheckInk() {
    if (game->inkWillPaint >= game->availableBallsCount) game->OnInkOut.Invoke();
}

void FinishDrawingSystem::CheckConnection() {
    for (const auto& flags : game->objectsConnections) {
        if (std::find(flags.begin(), flags.end(), false) != flags.end()) return;
    }
    EventManager::Instance()->AllDetailConnected();
    game->allDetailsWereConnected = true;
}

}  // namespace Velkor
