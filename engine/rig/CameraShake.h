#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/rig/CameraBrain.h"

namespace engine {

/// Shakes the object it sits on (a camera) for a moment: each late step, after the brain has
/// placed it, it adds a sideways and up-and-down offset that dies away. The offset follows a
/// fixed pattern, not a random draw, so the same run shakes alike.
class CameraShake : public Component {
public:
    /// After the brain, so the offset lands on the pose the brain has just set.
    static constexpr int kExecutionOrder = CameraBrain::kExecutionOrder + 1;

    /// Starts a shake of `amplitude` world units that fades out over `seconds`; a stronger shake
    /// than the one under way replaces it, a weaker one is dropped.
    void Shake(float amplitude, float seconds);
    /// The offset added at the last late step.
    glm::vec3 Offset() const { return offset_; }
    bool Shaking() const { return elapsed_ < seconds_; }

    void LateUpdate() override;

private:
    float Strength() const;

    float amplitude_ = 0.0f;
    float seconds_ = 0.0f;
    float elapsed_ = 0.0f;
    glm::vec3 offset_{0.0f};  // added at the last late step
    glm::vec3 placed_{0.0f};  // the position it left the object at
};

}  // namespace engine
