/*
 * Sets each camera's local z from the screen's shape and a factor paired with it by index. This
 * happens once, at OnInit, from the screen size at that moment.
 */
#include "game/battle/SetCameraSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/rig/VirtualCamera.h"

namespace Velkor {

float SetCameraSystem::DistanceFor(int width, int height, float factor) {
    if (width <= 0) return factor;
    // A 1080 x 1920 screen with factor -9 gives -16. The casts keep the ratio from being cut to a
    // whole number.
    return static_cast<float>(height) / static_cast<float>(width) * factor;
}

void SetCameraSystem::OnInit() {
    if (_virtualCameras.size() != _multiplyParametr.size())
        engine::Log::WarningF("SetCameraSystem: {0} cameras but {1} factors",
                              _virtualCameras.size(), _multiplyParametr.size());
    // Entries beyond the shorter list are left as they were.
    const size_t count = std::min(_virtualCameras.size(), _multiplyParametr.size());
    for (size_t i = 0; i < count; ++i) {
        engine::Transform* camera = _virtualCameras[i].get();
        if (!camera) continue;
        const float z =
            DistanceFor(engine::Screen::Width(), engine::Screen::Height(), _multiplyParametr[i]);
        glm::vec3 local = camera->LocalPosition();
        local.z = z;
        camera->SetLocalPosition(local);
        // A shot with a follow target gets the same z in its offset, so both settings agree.
        if (auto* shot = camera->gameObject()->GetComponent<engine::VirtualCamera>();
            shot && shot->follow)
            shot->followOffset.z = z;
    }
}

}  // namespace Velkor
