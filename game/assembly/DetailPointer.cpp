/*
 * Casts a physics ray through the stored pointer position, so picking follows the dragging finger;
 * with neither a given nor a main camera it reports no hit.
 */
#include "game/assembly/DetailPointer.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Velkor {

std::optional<engine::RaycastHit> DetailPointer::Raycast(const engine::Ref<engine::Camera>& camera,
                                                         int mask) {
    const engine::Camera* eye = camera ? camera.get() : engine::Camera::Main();
    if (!eye) return std::nullopt;
    return engine::Physics::Raycast(eye->ScreenPointToRay(position), kRayLength, mask);
}

}  // namespace Velkor
