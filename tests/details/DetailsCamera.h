#pragma once

#include <glm/glm.hpp>

namespace engine {
class Camera;
}

// The tests' main camera, kept apart from the physics headers: the render and the physics
// modules each declare an engine::Ray, so no file may include both.
namespace DetailsCamera {
/// An orthographic main camera at z = -10 looking along +z, 10 units high, on a 540x960 screen.
engine::Camera* Create();
glm::vec2 ScreenOf(const engine::Camera& camera, glm::vec3 world);
}  // namespace DetailsCamera
