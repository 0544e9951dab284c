/*
 * Adds speed times the frame time to the yaw, so frame rate doesn't matter.
 */
#include "game/battle/CameraRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Velkor {

void CameraRotator::Update() {
    glm::vec3 euler = transform().EulerAngles();
    euler.y += speed * engine::Time::DeltaTime();
    transform().SetEulerAngles(euler);
}

}  // namespace Velkor
