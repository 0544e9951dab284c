#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

class PlaneComponent;
class StructureOfBall;

/// The support check: a short while after the last ball of a machine was destroyed, balls no
/// longer welded (through other balls) to the top propeller fall, and those cut off from both
/// propellers leave the machine.
class CheckBallsSystem : public GameSystem, public IIniting, public IUpdating, public IDisposing {
public:
    void OnInit() override;
    void OnUpdate() override;
    void OnDispose() override;
    void OnDestroy() override;

    /// Restarts the wait of machine `planeIndex`.
    void UpdateWaiting(int planeIndex, glm::vec3 position);
    /// Runs the check on machine `planeIndex` (0: the player, i: enemy i - 1).
    void CheckBalls(int planeIndex);
    /// The check on `machine`, walking from the welds on the two propeller objects.
    static void CheckBalls(PlaneComponent& machine, engine::GameObject* topPropeller,
                           engine::GameObject* backPropeller);

    float timeForWaitOtherBall = 0.3f;

private:
    PlaneComponent* Machine(int planeIndex) const;

    std::vector<float> passedTime;
    std::vector<bool> waitingComplete;
};

}  // namespace Velkor
