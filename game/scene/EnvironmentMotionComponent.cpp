/*
 * Update passes the frame time to Advance, which drifts a resting point and writes the position
 * afresh from it, so the swell and the camera's share are offsets that never build up.
 */
#include "game/scene/EnvironmentMotionComponent.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Velkor {

float EnvironmentMotionComponent::CameraX() {
    if (!camera_) camera_ = engine::Camera::Main();
    return camera_ ? camera_->transform().Position().x : 0.0f;
}

void EnvironmentMotionComponent::Start() {
    if (started_) return;
    started_ = true;
    home_ = transform().Position();
    if (follow > 0.0f) cameraX_ = CameraX();
}

void EnvironmentMotionComponent::Update() { Advance(engine::Time::DeltaTime()); }

void EnvironmentMotionComponent::Advance(float seconds) {
    // Later calls return at once, so home_ is not captured again with the swell in it.
    Start();
    seconds_ += seconds;
    home_ += velocity * seconds;
    if (span > 0.0f) {
        // Back in on the far side, keeping the distance it went over the edge.
        const float left = centreX - 0.5f * span;
        // With centreX 0 and span 10, x 6 comes back at -4, and x -6 at 4.
        home_.x = left + (home_.x - left) - span * std::floor((home_.x - left) / span);
    }
    glm::vec3 at = home_;
    if (period > 0.0f)
        at.y += amplitude * std::sin(glm::two_pi<float>() * (seconds_ / period + phase));
    if (follow > 0.0f) at.x += follow * (CameraX() - cameraX_);
    transform().SetPosition(at);
}

}  // namespace Velkor
