#pragma once

#include "game/framework/GameSystem.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IIniting.h"

namespace Velkor {

class PlaneComponent;

/// Keeps the hub's two lost-detail flags after every ball the player loses: no gun or chainsaw
/// left on the hull, no propeller left on the hull.
class CheckGunsSystem : public GameSystem, public IIniting, public IDisposing {
public:
    void OnInit() override;
    void OnDispose() override;

    /// Updates both flags from the player's machine.
    void CheckDetails(int planeIndex);

private:
    static bool AllWeaponsLost(const PlaneComponent& plane);
    static bool AllPropellersLost(const PlaneComponent& plane);
};

}  // namespace Velkor
