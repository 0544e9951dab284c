#include "game/assembly/CheckGunsSystem.h"

#include <algorithm>

#include "game/assembly/AttackItemComponent.h"
#include "game/assembly/BackPropellerItemComponent.h"
#include "game/assembly/GunItemComponent.h"
#include "game/assembly/TopPropellerItemComponent.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {
// A detail still sits on the hull while it has a parent object; a lost ball drops its details.
template <class List>
bool NoneAttached(const List& details) {
    return std::none_of(details.begin(), details.end(), [](const auto& detail) {
        return detail && detail->transform().Parent() != nullptr;
    });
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
    if (AllWeaponsLost(plane)) hub->allGunsWasDestoid = true;
    hub->rllPropellersBroken = AllPropellersLost(plane);
}

bool CheckGunsSystem::AllWeaponsLost(const PlaneComponent& plane) {
    return NoneAttached(plane.gunItemComponents) && NoneAttached(plane.attackItemComponents);
}

bool CheckGunsSystem::AllPropellersLost(const PlaneComponent& plane) {
    return NoneAttached(plane.topPropellerItemComponents) &&
           NoneAttached(plane.backPropellerItemComponents);
}

}  // namespace Velkor
