#include "game/battle/PlaneTilt.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "game/machine/PlaneComponent.h"

namespace Velkor {

void PlaneTilt::Update(PlaneComponent& plane, float h, bool facesBack, float dt) {
    currentHoristontalNormalSpeed = h;
    if (std::fabs(h) >= kSteerThreshold) {
        RotateAroundPilot(plane, -(changeAngleSpeed * h * dt));
        return;
    }
    if (!plane.characterComponent) return;
    angleDifference = Measured(plane.characterComponent->transform(), facesBack);
    isIncreasing = angleDifference <= 0.0f;
    if (angleDifference <= -kLevelBand) RotateAroundPilot(plane, -(changeAngleBackSpeed * dt));
    if (angleDifference >= kLevelBand) RotateAroundPilot(plane, changeAngleBackSpeed * dt);
}

float PlaneTilt::Measured(const engine::Transform& pilot, bool facesBack) {
    const glm::vec3 right = facesBack ? -pilot.Right() : pilot.Right();
    return glm::degrees(std::atan2(right.x, right.y) - glm::half_pi<float>());
}

void PlaneTilt::RotateAroundPilot(PlaneComponent& plane, float degrees) {
    CharacterComponent* pilot = plane.characterComponent.get();
    if (!pilot || degrees == 0.0f) return;
    const glm::vec3 pivot = pilot->transform().Position();
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
    engine::Transform& machine = plane.transform();
    machine.SetPositionAndRotation(pivot + turn * (machine.Position() - pivot),
                                   turn * machine.Rotation());
}

}  // namespace Velkor
