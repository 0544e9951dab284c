#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

/// Welds the rigid body of its object to `connectedBody` (or to the world when none was given) in
/// their relative pose at the moment the weld is made: bodies welded together, directly or through
/// others, move as one rigid body and never collide with each other. Destroy the component to part
/// them; the weld is made again when either body comes back. A weld whose partner is destroyed
/// holds nothing (it does not pin its body to the world).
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
    /// True while the weld holds (both bodies exist).
    bool IsWelded() const { return welded_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    Ref<Rigidbody> connectedBody_;
    bool toWorld_ = true;  // welded to the world; false once a partner was given, even if it dies
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();
    bool enablePreprocessing_ = true;

    // Runtime state owned by the world; never copied.
    Rigidbody* own_ = nullptr;    // the welded bodies while the weld holds; other_ null: the
    Rigidbody* other_ = nullptr;  // world
    Ref<Rigidbody> waitingOn_;    // the body whose coming the weld waits for
    bool welded_ = false;
    bool orphan_ = false;  // waits for a rigid body on its own object
    bool registered_ = false;
};

}  // namespace engine
