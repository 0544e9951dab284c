#pragma once

#include <glm/glm.hpp>

namespace engine {

/// A half line, shared by the cameras (which give unit directions) and the physics queries
/// (which take any non-zero direction).
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    /// The point `distance` direction lengths along the ray.
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
