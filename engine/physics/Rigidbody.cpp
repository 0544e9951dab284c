#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics_detail::ToB2;

Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      constraints_(other.constraints_),
      velocity_(other.Velocity()),
      angularVelocity_(other.AngularVelocity()) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { PhysicsWorld::Current().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, 1e-7f);
    ApplyMass();
}

// Box2D derives mass from the shapes; scale that to the wanted total so the inertia keeps the
// shapes' distribution.
void Rigidbody::ApplyMass() {
    if (!body_ || isKinematic_) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    const float c2 = b2Dot(md.center, md.center);
    if (md.mass > 0.0f) {
        const float central = (md.I - md.mass * c2) * (mass_ / md.mass);
        md.I = central + mass_ * c2;
    } else {
        md.center.SetZero();
        md.I = 0.125f * mass_;  // a disc of radius 0.5
    }
    md.mass = mass_;
    body_->SetMassData(&md);
}

void Rigidbody::ApplyType() {
    if (!body_) return;
    body_->SetType(isKinematic_ ? b2_kinematicBody : b2_dynamicBody);
    if (isKinematic_) {
        body_->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        body_->SetAngularVelocity(0.0f);
    }
    ApplyMass();
    body_->SetAwake(true);
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->WeldsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (body_) {
        body_->SetGravityScale(use ? 1.0f : 0.0f);
        if (use) body_->SetAwake(true);
    }
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    ApplyType();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody::SetConstraints(int constraints) {
    constraints_ = constraints;
    if (!body_) return;
    body_->SetFixedRotation((constraints & kFreezeRotationZ) != 0);
    if (constraints & kFreezeRotationZ) body_->SetAngularVelocity(0.0f);
    ApplyMass();
    frozenPosition_ = glm::vec2(body_->GetPosition().x, body_->GetPosition().y);
}

glm::vec3 Rigidbody::Velocity() const {
    if (!body_) return velocity_;
    return physics_detail::ToVec3(body_->GetLinearVelocity());
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    velocity_ = glm::vec3(v.x, v.y, 0.0f);
    if (body_ && !isKinematic_) body_->SetLinearVelocity(ToB2(v));
}

glm::vec3 Rigidbody::AngularVelocity() const {
    if (!body_) return angularVelocity_;
    return glm::vec3(0.0f, 0.0f, body_->GetAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    angularVelocity_ = glm::vec3(0.0f, 0.0f, w.z);
    if (body_ && !isKinematic_ && !(constraints_ & kFreezeRotationZ)) {
        body_->SetAngularVelocity(w.z);
        if (w.z != 0.0f) body_->SetAwake(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    const b2Vec2 f = ToB2(force);
    const float m = body_->GetMass();
    switch (mode) {
        case ForceMode::Force: body_->ApplyForceToCenter(f, true); break;
        case ForceMode::Acceleration: body_->ApplyForceToCenter(m * f, true); break;
        case ForceMode::Impulse: body_->ApplyLinearImpulseToCenter(f, true); break;
        case ForceMode::VelocityChange: body_->ApplyLinearImpulseToCenter(m * f, true); break;
    }
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                                   ForceMode mode) {
    if (!body_ || isKinematic_) return;
    const b2Vec2 p = ToB2(position);
    const float m = body_->GetMass();
    b2Vec2 f = ToB2(force);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f = m * f;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body_->ApplyForce(f, p, true);
    } else {
        body_->ApplyLinearImpulse(f, p, true);
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    const b2Vec2 lc = body_->GetLocalCenter();
    const float central = body_->GetInertia() - body_->GetMass() * b2Dot(lc, lc);
    switch (mode) {
        case ForceMode::Force: body_->ApplyTorque(torque.z, true); break;
        case ForceMode::Acceleration: body_->ApplyTorque(central * torque.z, true); break;
        case ForceMode::Impulse: body_->ApplyAngularImpulse(torque.z, true); break;
        case ForceMode::VelocityChange: body_->ApplyAngularImpulse(central * torque.z, true); break;
    }
}

bool Rigidbody::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody::WakeUp() {
    if (body_) body_->SetAwake(true);
}

glm::vec3 Rigidbody::Position() const {
    const glm::vec3 p = transform().Position();
    if (!body_) return p;
    return physics_detail::ToVec3(body_->GetPosition(), p.z);
}

void Rigidbody::SetPosition(const glm::vec3& p) {
    transform().SetPosition(p);
    if (body_) PhysicsWorld::Current().SyncBodyFromTransform(*this);
}

glm::quat Rigidbody::Rotation() const {
    if (!body_) return transform().Rotation();
    return glm::angleAxis(body_->GetAngle() - syncedAngle_, glm::vec3(0, 0, 1)) * syncedRotation_;
}

void Rigidbody::SetRotation(const glm::quat& q) {
    transform().SetRotation(q);
    if (body_) PhysicsWorld::Current().SyncBodyFromTransform(*this);
}

void Rigidbody::MovePosition(const glm::vec3& p) {
    if (!body_ || !isKinematic_) {
        SetPosition(p);
        return;
    }
    const float dt = std::max(Time::FixedDeltaTime(), 1e-6f);
    body_->SetLinearVelocity((1.0f / dt) * (ToB2(p) - body_->GetPosition()));
    body_->SetAwake(true);
    moveQueued_ = true;
}

glm::vec3 Rigidbody::WorldCenterOfMass() const {
    if (!body_) return transform().Position();
    return physics_detail::ToVec3(body_->GetWorldCenter(), transform().Position().z);
}

}  // namespace engine
