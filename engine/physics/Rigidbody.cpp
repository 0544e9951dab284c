/*
 * Translates between one rigid body's own position, velocity and forces and the single Box2D body
 * that its welded group shares. Without that body, velocities rest in fields and poses in the
 * transform; with it, reads come from the shared body through this member's local offset, and
 * writes act on the whole group. Changed settings are stored first, then the group is refreshed.
 * Teleports go through the transform into physics at once, while kinematic moves and group shifts
 * are queued with PhysicsWorld for the step.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WeldGroup.h"

namespace engine {

using physics_detail::ToB2;

// Velocities are read through the getters, so copying a simulated body takes its live motion
// instead of the values last stored in the fields. The group and body links are not taken over;
// the copy gets registered by its own OnEnable.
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
    // Find can return null during engine teardown, whereas Current would create a physics world
    // just to leave it.
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveBody(*this);
}

void Rigidbody::SettingsChanged() {
    if (!group_) return;
    group_->Refresh();
    body_->SetAwake(true);
}

b2Vec2 Rigidbody::WorldPoint() const { return body_->GetWorldPoint(localCenter_); }

// True for a kinematic or static group body, which forces cannot move, so the setters and force
// methods return early on it. Needs a non-null body_.
bool Rigidbody::GroupLeads() const { return body_->GetType() != b2_dynamicBody; }

void Rigidbody::SetMass(float mass) {
    // Keeps the mass above zero: 0 or a negative value becomes 1e-7.
    mass_ = std::max(mass, 1e-7f);
    massDirty_ = true;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    // A machine's balls are switched one by one: while another member keeps the group kinematic,
    // its body does not change, and the group is not worked out again for each ball.
    if (group_ && group_->StaysLed(*this)) {
        body_->SetAwake(true);
        return;
    }
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    // Skips the explicit wake that SettingsChanged does, as new drag gives a resting body no
    // reason to move.
    if (group_) group_->Refresh();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (group_) group_->Refresh();
}

void Rigidbody::SetConstraints(int constraints) {
    // Must be read before the field is overwritten. The world counts bodies with a frozen position
    // axis, not axes, so going from one frozen axis to two leaves the count alone.
    const bool wasFrozen = (constraints_ & kFreezePosition) != 0;
    constraints_ = constraints;
    if (!group_) return;
    if (constraints & kFreezeRotationZ) body_->SetAngularVelocity(0.0f);
    group_->Refresh();
    // The freeze holds the place where the body is now, so this is taken again on each call, even
    // if an axis was frozen before.
    const b2Vec2 p = b2Mul(body_->GetTransform(), local_.p);
    frozenPosition_ = glm::vec2(p.x, p.y);
    const bool frozen = (constraints & kFreezePosition) != 0;
    if (frozen != wasFrozen) PhysicsWorld::Current().CountFrozen(frozen ? 1 : -1);
}

glm::vec3 Rigidbody::Velocity() const {
    if (!body_) return velocity_;
    return physics_detail::ToVec3(body_->GetLinearVelocityFromLocalPoint(localCenter_));
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    velocity_ = glm::vec3(v.x, v.y, 0.0f);
    if (!body_ || isKinematic_ || GroupLeads()) return;
    const b2Vec2 arm = WorldPoint() - body_->GetWorldCenter();
    // Box2D stores the velocity of the group's centre, so the part that spin adds at this member
    // is taken off. With spin 2, arm (3, 0) and wanted velocity (1, 0), spin adds (0, 6) and the
    // body gets (1, -6). The spin itself stays.
    body_->SetLinearVelocity(ToB2(v) - b2Cross(body_->GetAngularVelocity(), arm));
}

glm::vec3 Rigidbody::AngularVelocity() const {
    if (!body_) return angularVelocity_;
    return glm::vec3(0.0f, 0.0f, body_->GetAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    angularVelocity_ = glm::vec3(0.0f, 0.0f, w.z);
    if (body_ && !isKinematic_ && !GroupLeads() && !body_->IsFixedRotation()) {
        body_->SetAngularVelocity(w.z);
        if (w.z != 0.0f) body_->SetAwake(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!body_) return;
    // Acts at this member's centre, not the group's, so pushing an off-centre member also turns
    // the group.
    AddForceAtPosition(force, physics_detail::ToVec3(WorldPoint()), mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                                   ForceMode mode) {
    if (!body_ || isKinematic_ || GroupLeads()) return;
    const b2Vec2 p = ToB2(position);
    b2Vec2 f = ToB2(force);
    // Scales by this member's mass alone: mass 2 and acceleration 3 give force 6, which speeds up
    // a group body of mass 6 by only 1.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f = mass_ * f;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body_->ApplyForce(f, p, true);
    } else {
        body_->ApplyLinearImpulse(f, p, true);
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!body_ || isKinematic_ || GroupLeads()) return;
    switch (mode) {
        case ForceMode::Force: body_->ApplyTorque(torque.z, true); break;
        case ForceMode::Acceleration: body_->ApplyTorque(centralInertia_ * torque.z, true); break;
        case ForceMode::Impulse: body_->ApplyAngularImpulse(torque.z, true); break;
        case ForceMode::VelocityChange:
            body_->ApplyAngularImpulse(centralInertia_ * torque.z, true);
            break;
    }
}

bool Rigidbody::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody::Sleep() {
    // Puts the whole welded group to sleep, and Box2D zeroes the body's velocities and pending
    // forces as it does so.
    if (body_) body_->SetAwake(false);
}

void Rigidbody::WakeUp() {
    if (body_) body_->SetAwake(true);
}

glm::vec3 Rigidbody::Position() const {
    const glm::vec3 p = transform().Position();
    if (!body_) return p;
    b2Vec2 at = b2Mul(body_->GetTransform(), local_.p);
    // A shift waiting for the next step is already counted in, so callers read back the result of
    // MoveGroupBy or TurnGroupAround at once.
    if (group_->shifted) at = group_->shift.Apply(at);
    return physics_detail::ToVec3(at, p.z);
}

void Rigidbody::SetPosition(const glm::vec3& p) {
    // The transform must be written first, because the sync takes the pose from it.
    transform().SetPosition(p);
    if (body_) PhysicsWorld::Current().SyncBodyFromTransform(*this);
}

glm::quat Rigidbody::Rotation() const {
    if (!body_) return transform().Rotation();
    const float turn = group_->shifted ? group_->shift.angle : 0.0f;
    return RotationAt(glm::angleAxis(body_->GetAngle() + turn, glm::vec3(0, 0, 1)));
}

void Rigidbody::SyncRotation(const glm::quat& rotation, float angle) {
    syncedRotation_ = rotation;
    syncedAngle_ = angle;
    UpdateRestTurn();
}

// The turn about z that physics adds after the sync, split into the group body's share and this
// member's own: the member's share is fixed, so writing poses back needs one turn per group.
void Rigidbody::UpdateRestTurn() {
    // Multiplying on the left turns about world z and keeps any tilt in the synced rotation. In
    // degrees: synced at 30 with a local angle of 10, the body stood at 20, and 20 + 10 - 30 adds
    // no turn; once the body reaches 50, the member has turned by 30.
    restTurn_ = glm::angleAxis(localAngle_ - syncedAngle_, glm::vec3(0, 0, 1)) * syncedRotation_;
}

void Rigidbody::SetRotation(const glm::quat& q) {
    transform().SetRotation(q);
    if (body_) PhysicsWorld::Current().SyncBodyFromTransform(*this);
}

void Rigidbody::MovePosition(const glm::vec3& p) {
    // A dynamic group, or a component without a body, is teleported instead of being carried there
    // by velocity.
    if (!body_ || !GroupLeads()) {
        SetPosition(p);
        return;
    }
    const float dt = std::max(Time::FixedDeltaTime(), 1e-6f);
    const b2Vec2 at = b2Mul(body_->GetTransform(), local_.p);
    // The velocity that covers the distance in exactly one step: 0.1 units at a step of 0.02 gives
    // 5. The floor on dt prevents a division by zero.
    body_->SetLinearVelocity((1.0f / dt) * (ToB2(p) - at));
    body_->SetAwake(true);
    PhysicsWorld::Current().QueueMove(*group_);
}

void Rigidbody::QueueShift() {
    // The flag keeps a group from being queued twice when several shifts are asked for before one
    // step.
    if (!group_->shifted) PhysicsWorld::Current().QueueShift(*group_);
}

void Rigidbody::MoveGroupBy(const glm::vec3& offset) {
    if (!group_) {
        transform().Translate(glm::vec3(offset.x, offset.y, 0.0f));
        return;
    }
    QueueShift();
    // Offsets add up until the step: (1, 0) and then (2, 0) move the group by (3, 0).
    group_->shift.offset += ToB2(offset);
}

void Rigidbody::TurnGroupAround(const glm::vec3& pivot, float degrees) {
    const float angle = glm::radians(degrees);
    // With no group, only this transform swings around the pivot, at once, keeping its z.
    if (!group_) {
        const glm::quat turn = glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f));
        Transform& t = transform();
        const glm::vec3 p = t.Position();
        const glm::vec3 arm(p.x - pivot.x, p.y - pivot.y, 0.0f);
        const glm::vec3 turned = turn * arm;
        t.SetPositionAndRotation(glm::vec3(pivot.x + turned.x, pivot.y + turned.y, p.z),
                                 turn * t.Rotation());
        return;
    }
    QueueShift();
    WeldGroup::Shift& shift = group_->shift;
    const b2Vec2 c = ToB2(pivot);
    // Folds the new turn into the pending shift, kept as a turn about the world origin followed by
    // an offset, so the earlier offset has to swing around the pivot too. Offset (2, 0) turned 90
    // degrees about (1, 0) becomes (1, 1). Swapping the order of a move and a turn therefore
    // changes the result.
    shift.offset = b2Mul(b2Rot(angle), shift.offset - c) + c;
    shift.angle += angle;
}

glm::vec3 Rigidbody::WorldCenterOfMass() const {
    if (!body_) return transform().Position();
    return physics_detail::ToVec3(WorldPoint(), transform().Position().z);
}

}  // namespace engine
