/*
 * Tilts a machine around its pilot while it is steered sideways and otherwise turns it slowly back
 * to level, measuring the lean anew each frame.
 */
#include "game/battle/PlaneTilt.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "game/battle/PlaneFlight.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void PlaneTilt::Update(PlaneComponent& plane, float h, bool facesBack, float dt) {
    currentHoristontalNormalSpeed = h;
    if (std::fabs(h) >= kSteerThreshold) {
        // Positive degrees turn anticlockwise, hence the minus: h = 1 at 15 degrees per second
        // over 0.02 s gives -0.3.
        RotateAroundPilot(plane, -(rates.changeAngleSpeed * h * dt));
        return;
    }
    if (!plane.characterComponent) return;
    angleDifference = Measured(plane, facesBack);
    isIncreasing = angleDifference <= 0.0f;
    if (angleDifference <= -kLevelBand)
        RotateAroundPilot(plane, -(rates.changeAngleBackSpeed * dt));
    if (angleDifference >= kLevelBand) RotateAroundPilot(plane, rates.changeAngleBackSpeed * dt);
}

float PlaneTilt::Measured(const PlaneComponent& plane, bool facesBack) {
    if (!plane.characterComponent) return 0.0f;
    const glm::vec3 right = PlaneFlight::PilotRotation(plane) * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 seen = facesBack ? -right : right;
    // With x before y, atan2 measures clockwise from straight up. A level pilot gives 90 - 90 = 0,
    // one turned 10 degrees anticlockwise 80 - 90 = -10.
    return glm::degrees(std::atan2(seen.x, seen.y) - glm::half_pi<float>());
}

void PlaneTilt::RotateAroundPilot(PlaneComponent& plane, float degrees) {
    if (!plane.characterComponent || degrees == 0.0f) return;
    PlaneFlight::Turn(plane, PlaneFlight::PilotPosition(plane), degrees);
}

}  // namespace Velkor
