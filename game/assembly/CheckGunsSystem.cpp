/*
 * Listens to the hub's OnCheckBalls event and looks over the player machine's details again after
 * each one. Only the plane index is passed on, and index 0 alone is handled; the results land in
 * two flags on the hub. The subscription is keyed by this object, so that OnDispose can take it
 * back.
 */
#include "game/assembly/CheckGunsSystem.h"

#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {
// A detail still sits on the hull while it has a parent object; a lost ball drops its details.
bool NoneAttached(const PlaneComponent& plane, EDetailRole role) {
    // Stays false when the plane has no detail of the role, so a machine that never carried one
    // gives the same answer as one that lost them all.
    bool attached = false;
    plane.ForEachDetail([&](const DetailComponent* detail) {
        attached = attached ||
                   (detail && detail->Role() == role && detail->transform().Parent() != nullptr);
    });
    return !attached;
}
}  // namespace

void CheckGunsSystem::OnInit() {
    if (EventManager* hub = EventManager::Instance())
        hub->OnCheckBalls.Add([this](int planeIndex, glm::vec3) { CheckDetails(planeIndex); },
                              this);
}

void CheckGunsSystem::OnDispose() {
    if (EventManager* hub = EventManager::Instance()) hub->OnCheckBalls.RemoveOwner(this);
}

void CheckGunsSystem::CheckDetails(int planeIndex) {
    EventManager* hub = EventManager::Instance();
    if (planeIndex != 0 || !hub || !game || !game->playerPlane) return;
    const PlaneComponent& plane = *game->playerPlane;
    // This flag latches: nothing here sets it back to false, whereas the propeller flag below is
    // written afresh on every call.
    if (AllWeaponsLost(plane)) hub->allGunsWasDestoid = true;
    hub->rllPropellersBroken = AllPropellersLost(plane);
}

bool CheckGunsSystem::AllWeaponsLost(const PlaneComponent& plane) {
    return NoneAttached(plane, EDetailRole::Weapon);
}

bool CheckGunsSystem::AllPropellersLost(const PlaneComponent& plane) {
    return NoneAttached(plane, EDetailRole::Propeller);
}

}  // namespace Velkor
