#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace Velkor {

/// Casts a pointer's ray against the scene and tells where it meets one given surface.
class SurfaceProbe {
public:
    /// Where the ray meets `surface`, looking only at the surface's layer (what lies in front of
    /// it on other layers, such as balls already drawn, does not hide it).
    static std::optional<glm::vec3> Hit(const glm::vec3& origin, const glm::vec3& direction,
                                        const engine::Transform* surface);
};

}  // namespace Velkor
