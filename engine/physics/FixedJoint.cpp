/*
 * Keeps a weld registered with the physics world while its component is enabled.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// The runtime fields keep their defaults, so a copy starts unregistered and unwelded.
FixedJoint::FixedJoint(const FixedJoint& other)
    : Component(other),
      connectedBody_(other.connectedBody_),
      toWorld_(other.toWorld_),
      breakForce_(other.breakForce_),
      breakTorque_(other.breakTorque_),
      enablePreprocessing_(other.enablePreprocessing_) {}

FixedJoint::~FixedJoint() = default;

void FixedJoint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    toWorld_ = body == nullptr;
    if (!registered_) return;
    PhysicsWorld& world = PhysicsWorld::Current();
    // Removal must come first: TryWeld returns at once for a joint still welded.
    world.RemoveJoint(*this);
    world.AddJoint(*this);
}

void FixedJoint::OnEnable() { PhysicsWorld::Current().AddJoint(*this); }

void FixedJoint::OnDisable() {
    // Find gives null when no engine is current, so a late disable does nothing.
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveJoint(*this);
}

}  // namespace engine
