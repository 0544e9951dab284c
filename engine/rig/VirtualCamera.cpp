/*
 * Computes a shot's pose from its follow target or own transform, and mixes two poses for a blend.
 */
#include "engine/rig/VirtualCamera.h"

#include <algorithm>

namespace engine {

CameraPose CameraPose::Blend(const CameraPose& from, const CameraPose& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t)};
}

CameraPose VirtualCamera::Pose() const {
    const Transform& own = transform();
    if (const Transform* target = follow.get())
        return {target->Position() + followOffset, own.Rotation()};
    return {own.Position(), own.Rotation()};
}

void VirtualCamera::LateUpdate() {
    // Pose adds the offset to the target's position, not to this object's, so repeated steps do
    // not accumulate it.
    if (follow) transform().SetPosition(Pose().position);
}

}  // namespace engine
