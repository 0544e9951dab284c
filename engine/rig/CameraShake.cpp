#include "engine/rig/CameraShake.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.2831853f;
// Two unrelated frequencies, so the camera does not swing along one line.
constexpr float kSidewaysHz = 23.0f;
constexpr float kUpHz = 17.0f;

}  // namespace

float CameraShake::Strength() const {
    if (!Shaking() || seconds_ <= 0.0f) return 0.0f;
    const float left = 1.0f - elapsed_ / seconds_;
    return amplitude_ * left * left;
}

void CameraShake::Shake(float amplitude, float seconds) {
    if (amplitude <= 0.0f || seconds <= 0.0f || amplitude < Strength()) return;
    amplitude_ = amplitude;
    seconds_ = seconds;
    elapsed_ = 0.0f;
}

void CameraShake::LateUpdate() {
    if (!Shaking() && offset_ == glm::vec3(0.0f)) return;
    // Unless something placed the object since, it still carries the last offset.
    glm::vec3 base = transform().Position();
    if (base == placed_) base -= offset_;
    offset_ = glm::vec3(0.0f);
    if (Shaking()) {
        const float s = Strength();
        offset_ = {s * std::sin(kTwoPi * kSidewaysHz * elapsed_),
                   s * std::sin(kTwoPi * kUpHz * elapsed_ + 1.0f), 0.0f};
        elapsed_ += Time::DeltaTime();
    }
    placed_ = base + offset_;
    transform().SetPosition(placed_);
}

}  // namespace engine
