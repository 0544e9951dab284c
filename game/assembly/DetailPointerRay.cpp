/*
 * Gives the ray through the stored pointer position without a physics test; when no camera is
 * found it returns false and leaves both outputs untouched.
 */
#include "engine/render/Camera.h"
#include "game/assembly/DetailPointer.h"

namespace Velkor {

bool DetailPointer::RayThroughPointer(const engine::Ref<engine::Camera>& camera, glm::vec3& origin,
                                      glm::vec3& direction) {
    const engine::Camera* eye = camera ? camera.get() : engine::Camera::Main();
    if (!eye) return false;
    const engine::Ray ray = eye->ScreenPointToRay(position);
    origin = ray.origin;
    direction = ray.direction;
    return true;
}

}  // namespace Velkor
