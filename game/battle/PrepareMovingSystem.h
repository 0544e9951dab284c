#pragma once

#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

class PlaneComponent;

/// On the first frame of the fight: every machine, its pilot, balls and propellers learn their
/// plane index (0 the player, 1 the main enemy, 2.. the small ones), and the hub gets one steering
/// channel per machine.
class PrepareMovingSystem : public GameSystem, public IIniting {
public:
    void OnInit() override;

    /// Writes `planeIndex` into the machine and everything of it that carries one.
    static void SetPlaneIndex(PlaneComponent& machine, int planeIndex);
};

}  // namespace Velkor
