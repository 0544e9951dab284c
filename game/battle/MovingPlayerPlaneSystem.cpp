#include "game/battle/MovingPlayerPlaneSystem.h"

#include "engine/core/Time.h"
#include "game/battle/PlaneFlight.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void MovingPlayerPlaneSystem::OnFixedUpdate() {
    PlaneComponent* plane = game ? game->playerPlane.get() : nullptr;
    if (!isWorking || !game || !game->win || !plane) return;
    passedTime += engine::Time::FixedDeltaTime();
    const float phase = period > 0.0f ? passedTime / period : 0.0f;
    PlaneFlight::Move(*plane, amplitude * movingCurve.Evaluate(phase), 0.0f);
}

}  // namespace Velkor
