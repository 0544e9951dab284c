#include "game/scene/EnvironmentMotionComponent.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Velkor {

namespace {
float CameraX() {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->transform().Position().x : 0.0f;
}
}  // namespace

void EnvironmentMotionComponent::Start() {
    if (started_) return;
    started_ = true;
    home_ = transform().Position();
    cameraX_ = CameraX();
}

void EnvironmentMotionComponent::Update() { Advance(engine::Time::DeltaTime()); }

void EnvironmentMotionComponent::Advance(float seconds) {
    Start();
    seconds_ += seconds;
    home_ += velocity * seconds;
    if (span > 0.0f) {
        // Back in on the far side, keeping the distance it went over the edge.
        const float left = centreX - 0.5f * span;
        home_.x = left + (home_.x - left) - span * std::floor((home_.x - left) / span);
    }
    glm::vec3 at = home_;
    if (period > 0.0f)
        at.y += amplitude * std::sin(glm::two_pi<float>() * (seconds_ / period + phase));
    at.x += follow * (CameraX() - cameraX_);
    transform().SetPosition(at);
}

}  // namespace Velkor
