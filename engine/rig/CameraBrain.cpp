/*
 * Moves its object between shots as the animator changes state. LateUpdate compares the current
 * state with the last one seen, lets BeginBlend record the start of a move, then writes the live
 * shot's pose, mixed with BlendStart while time remains.
 */
#include "engine/rig/CameraBrain.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

namespace {

// Eases in and out: the camera leaves and arrives without a jolt.
float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

void CameraBrain::Bind(std::string state, VirtualCamera* shot) {
    bindings_.push_back({std::move(state), Ref<VirtualCamera>(shot)});
}

VirtualCamera* CameraBrain::ShotOf(const std::string& state) const {
    // If a state is bound twice, the first binding wins.
    for (const Binding& b : bindings_)
        if (b.state == state) return b.shot.get();
    return nullptr;
}

VirtualCamera* CameraBrain::LiveCamera() const {
    return animator ? ShotOf(animator->CurrentStateName()) : nullptr;
}

void CameraBrain::BeginBlend(VirtualCamera* next) {
    startPose_ = {transform().Position(), transform().Rotation()};
    // Must precede the next line, which overwrites the outgoing shot.
    previous_ = live_;
    live_ = next;
    blendTime_ = animator->CurrentBlendTime();
    blendElapsed_ = 0.0f;
}

CameraPose CameraBrain::BlendStart() const {
    if (const VirtualCamera* from = previous_.get()) return from->Pose();
    return startPose_;
}

void CameraBrain::LateUpdate() {
    if (!animator) return;
    const std::string& state = animator->CurrentStateName();
    if (state != state_) {
        state_ = state;
        VirtualCamera* next = ShotOf(state);
        if (next) BeginBlend(next);
        // Null for an unbound state, so the next blend finds no previous shot and starts from
        // startPose_.
        live_ = next;
    }
    const VirtualCamera* shot = live_.get();
    if (!shot) return;
    CameraPose pose = shot->Pose();
    if (IsBlending()) {
        blendElapsed_ += Time::DeltaTime();
        // At 0.125 s of a 0.5 s blend, t is 0.25 and eases to about 0.156.
        const float t = blendTime_ > 0.0f ? blendElapsed_ / blendTime_ : 1.0f;
        pose = CameraPose::Blend(BlendStart(), pose, EaseInOut(std::min(t, 1.0f)));
    }
    transform().SetPositionAndRotation(pose.position, pose.rotation);
}

}  // namespace engine
