#pragma once

#include "game/framework/GameSystem.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

/// Moves the player's hull by its steering channels each frame, and switches the gravity of its
/// lifted part: off while the player commands a climb or a dive, on again for the result.
class MovingPlayerSystem : public GameSystem, public IIniting, public IUpdating, public IDisposing {
public:
    void OnInit() override;
    void OnUpdate() override;
    void OnDispose() override;
    void OnDestroy() override { OnDispose(); }

    /// World units per second at channel value 1.
    struct Tuning {
        float maxVerticalSpeed = 3.0f;
        float maxHorisontalSpeed = 3.0f;
    };
    Tuning tuning;  // scene-set

private:
    void SwitchOnGravity(int planeIndex);
    void SwitchOffGravity(int planeIndex);
};

}  // namespace Velkor
