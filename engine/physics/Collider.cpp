/*
 * Reports a collider's enabling, disabling and changes to the physics world. A trigger change goes
 * straight to the existing fixtures, while a shape change only marks the collider and, if it is
 * registered, queues it with the world.
 */
#include "engine/physics/Collider.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), center_(other.center_) {}

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    for (b2Fixture* f : fixtures_) f->SetSensor(trigger);
    if (registered_) PhysicsWorld::Current().TriggerChanged(*this);
}

void Collider::SetCenter(const glm::vec3& c) {
    center_ = c;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    shapeDirty_ = true;
    if (registered_) PhysicsWorld::Current().QueueCollider(*this);
}

ShapeOutline Collider::WorldOutline() const {
    ShapeOutline out;
    BuildOutline(out);
    return out;
}

void Collider::OnEnable() { PhysicsWorld::Current().AddCollider(*this); }

void Collider::OnDisable() {
    // Find can give null, and then there is no world to leave.
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveCollider(*this);
}

}  // namespace engine
