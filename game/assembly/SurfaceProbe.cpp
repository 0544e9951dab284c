/*
 * Turns a ray into a point on one given surface, or into nothing when the surface is null or not
 * the object hit.
 */
#include "game/assembly/SurfaceProbe.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace Velkor {

std::optional<glm::vec3> SurfaceProbe::Hit(const glm::vec3& origin, const glm::vec3& direction,
                                           const engine::Transform* surface) {
    if (!surface) return std::nullopt;
    // The mask has one bit per layer: layer 3 gives 8.
    const int mask = 1 << surface->gameObject()->Layer();
    const auto hit =
        engine::Physics::Raycast(origin, direction, std::numeric_limits<float>::infinity(), mask);
    if (!hit || !hit->gameObject || &hit->gameObject->transform() != surface) {
        return std::nullopt;
    }
    return hit->point;
}

}  // namespace Velkor
