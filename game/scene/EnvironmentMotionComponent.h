#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Velkor {

/// Keeps a piece of a look's decor alive: it drifts at `velocity`, coming back in on the other
/// side of its `span` around `centreX`; it swells up and down by `amplitude` every `period`
/// seconds; and it keeps up with the main camera sideways by the fraction `follow`, so that
/// weather and a far moon stay in view wherever the fight goes.
class EnvironmentMotionComponent : public engine::Component {
public:
    void Start() override;
    void Update() override;

    /// Moves the piece by `seconds` as that many seconds of frames would.
    void Advance(float seconds);

    glm::vec3 velocity{0.0f};
    float centreX = 0.0f;
    float span = 0.0f;  // 0: drifts on for ever
    float amplitude = 0.0f;
    float period = 0.0f;  // 0: no swell
    float phase = 0.0f;   // 0-1, where in its swell the piece starts
    float follow = 0.0f;

private:
    /// The main camera's x, 0 without one; the camera is looked up once and kept.
    float CameraX();

    engine::Ref<engine::Camera> camera_;
    glm::vec3 home_{0.0f};  // where the piece is without the swell and the camera's share
    float seconds_ = 0.0f;
    float cameraX_ = 0.0f;  // the camera's x when the piece started
    bool started_ = false;
};

}  // namespace Velkor
