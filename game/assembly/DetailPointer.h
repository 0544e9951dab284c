#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {
class Camera;
struct RaycastHit;
}  // namespace engine

namespace Velkor {

/// The screen position of the pointer that drags a detail. The drag handler writes it on every
/// drag step and at the release, so that the placement preview and the drop follow the finger
/// that holds the detail even while another finger is on the screen.
class DetailPointer {
public:
    /// Pixels, origin at the bottom-left corner of the screen.
    static glm::vec2 Position() { return position; }
    static void SetPosition(glm::vec2 screen) { position = screen; }

    /// The first collider on a layer of `mask` along the ray from `camera` (the main camera when
    /// unset) through the pointer, within reach of a finger's touch on the hull.
    static std::optional<engine::RaycastHit> Raycast(const engine::Ref<engine::Camera>& camera,
                                                     int mask);

    static constexpr float kRayLength = 1000.0f;

private:
    static inline glm::vec2 position{0.0f};
};

}  // namespace Velkor
