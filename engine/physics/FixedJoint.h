#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class b2Joint;

namespace engine {

class Rigidbody;

/// Welds the rigid body of its object to `connectedBody` (or to the world when none was given) in
/// their relative pose at the moment the weld is made. The two welded bodies never collide.
/// Destroy the component to part them; the weld is rebuilt when either body is rebuilt. A weld
/// whose partner is destroyed holds nothing (it does not pin its body to the world).
class FixedJoint : public Component {
public:
    FixedJoint() = default;
    explicit FixedJoint(Rigidbody* connected)
        : connectedBody_(connected), toWorld_(connected == nullptr) {}
    FixedJoint(const FixedJoint& other);
    ~FixedJoint() override;

    Rigidbody* ConnectedBody() const { return connectedBody_.get(); }
    /// Changing the partner re-welds in the current pose.
    void SetConnectedBody(Rigidbody* body);
    /// Kept for the game's data; welds never break (both are unlimited by default).
    float BreakForce() const { return breakForce_; }
    void SetBreakForce(float f) { breakForce_ = f; }
    float BreakTorque() const { return breakTorque_; }
    void SetBreakTorque(float t) { breakTorque_ = t; }
    bool EnablePreprocessing() const { return enablePreprocessing_; }
    void SetEnablePreprocessing(bool on) { enablePreprocessing_ = on; }
    /// True while the Box2D joint exists.
    bool IsWelded() const { return joint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class WeldGroups;

    Ref<Rigidbody> connectedBody_;
    bool toWorld_ = true;  // welded to the world; false once a partner was given, even if it dies
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();
    bool enablePreprocessing_ = true;

    // Runtime state owned by the world; never copied.
    b2Joint* joint_ = nullptr;
    bool registered_ = false;
};

}  // namespace engine
