#include "game/assembly/DetailPointer.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Velkor {

std::optional<engine::RaycastHit> DetailPointer::Raycast(const engine::Camera* camera, int mask) {
    if (!camera) camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    return engine::Physics::Raycast(camera->ScreenPointToRay(position), kRayLength, mask);
}

}  // namespace Velkor
