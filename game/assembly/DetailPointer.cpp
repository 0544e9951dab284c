#include "game/assembly/DetailPointer.h"

#include "engine/physics/Physics.h"

namespace Velkor {

// The camera's half of the ray lives in DetailPointerRay.cpp: the render and the physics headers
// each declare their own engine::Ray, so no file may include both.
std::optional<engine::RaycastHit> DetailPointer::Raycast(const engine::Ref<engine::Camera>& camera,
                                                         int mask) {
    glm::vec3 origin(0.0f);
    glm::vec3 direction(0.0f);
    if (!RayThroughPointer(camera, origin, direction)) return std::nullopt;
    return engine::Physics::Raycast(origin, direction, kRayLength, mask);
}

}  // namespace Velkor
