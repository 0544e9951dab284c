/*
 * Bobs the player's machine after a win, by a curve over the time passed since.
 */
#include "game/battle/MovingPlayerPlaneSystem.h"

#include "engine/core/Time.h"
#include "game/battle/PlaneFlight.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void MovingPlayerPlaneSystem::OnFixedUpdate() {
    PlaneComponent* plane = game ? game->playerPlane.get() : nullptr;
    if (!isWorking || !game || !game->win || !plane) return;
    passedTime += engine::Time::FixedDeltaTime();
    const float phase = tuning.period > 0.0f ? passedTime / tuning.period : 0.0f;
    // The curve gives a step, not a height: value 1 at amplitude 0.05 lifts 0.05 each step.
    PlaneFlight::Move(*plane, tuning.amplitude * tuning.movingCurve.Evaluate(phase), 0.0f);
}

}  // namespace Velkor
