/*
 * Adds a small turn to the object's rotation each frame, scaled by frame time so the speed does
 * not depend on frame rate.
 */
#include "game/battle/RotateAroundSelf.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Velkor {

void RotateAroundSelf::Update() {
    // A zero axis cannot be normalized and would put NaN into the rotation.
    if (glm::dot(axis, axis) <= 0.0f) return;
    const glm::quat turn =
        glm::angleAxis(glm::radians(rotSpeed * engine::Time::DeltaTime()), glm::normalize(axis));
    engine::Transform& t = transform();
    if (useLocal) {
        t.SetLocalRotation(t.LocalRotation() * turn);
    } else {
        t.SetRotation(t.Rotation() * turn);
    }
}

}  // namespace Velkor
