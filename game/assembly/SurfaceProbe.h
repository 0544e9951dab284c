#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace Velkor {

/// Casts a pointer's ray against the scene and tells where it meets one given surface. Kept apart
/// from camera code: the camera and physics headers each declare their own ray type.
class SurfaceProbe {
public:
    /// The point where the ray first meets a collider, when that collider's object is `surface`.
    static std::optional<glm::vec3> Hit(const glm::vec3& origin, const glm::vec3& direction,
                                        const engine::Transform* surface);
};

}  // namespace Velkor
