#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rig/VirtualCamera.h"

namespace engine {

/// Drives the object it sits on (a camera) from virtual cameras chosen by an animator: each
/// animator state may be bound to one shot, and the shot of the current state is live. When the
/// state changes, the object blends from where it was (or from the previous shot, which keeps
/// moving) to the new shot over the transition's blend time, eased in and out. In a state with no
/// shot the object is left where it is, so the camera can be placed by other means until then.
class CameraBrain : public Component {
public:
    /// After the animator's step, so a trigger set in a frame's updates moves the camera in it.
    static constexpr int kExecutionOrder = Animator::kExecutionOrder + 1;

    Ref<Animator> animator;

    /// Makes `shot` the live camera whenever the animator is in state `state`.
    void Bind(std::string state, VirtualCamera* shot);
    /// The shot of the animator's current state, or null.
    VirtualCamera* LiveCamera() const;
    /// True while a change of shot is being blended.
    bool IsBlending() const { return blendElapsed_ < blendTime_; }

    void LateUpdate() override;

private:
    struct Binding {
        std::string state;
        Ref<VirtualCamera> shot;
    };
    VirtualCamera* ShotOf(const std::string& state) const;
    void BeginBlend(VirtualCamera* next);
    CameraPose BlendStart() const;

    std::vector<Binding> bindings_;
    std::string state_;            // the animator state seen at the last step
    Ref<VirtualCamera> live_;      // the shot being blended to (or held)
    Ref<VirtualCamera> previous_;  // the shot blended from; null: from `startPose_`
    CameraPose startPose_;         // the object's pose when the blend began
    float blendTime_ = 0.0f;
    float blendElapsed_ = 0.0f;
};

}  // namespace engine
