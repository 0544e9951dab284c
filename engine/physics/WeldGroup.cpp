/*
 * Folds the settings of welded rigid bodies into the one Box2D body they share. Add and Remove
 * change just the member list and the members' back pointers, so Refresh has to follow them before
 * the body's type, mass, damping and gravity fit the new set. Refresh works out a member's own
 * mass figures while its massDirty_ flag is set, then sums them, and notes in mixedGravity_
 * whether weight must be applied member by member through ApplyMemberGravity.
 */
#include "engine/physics/WeldGroup.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// A member's mass spread as its shapes are, in the body's frame: its centre and the inertia about
// it.
void WeldGroup::ComputeMemberMass(Rigidbody& m) {
    m.massDirty_ = false;
    float area = 0.0f, inertia = 0.0f;
    b2Vec2 center(0.0f, 0.0f);
    for (const Collider* c : m.colliders_) {
        for (const b2Fixture* f : c->fixtures_) {
            b2MassData md;
            f->GetShape()->ComputeMass(&md, 1.0f);
            area += md.mass;
            center += md.mass * md.center;
            inertia += md.I;
        }
    }
    if (area <= 0.0f) {
        m.localCenter_ = m.local_.p;
        m.centralInertia_ = 0.125f * m.mass_;  // a disc of radius 0.5
        return;
    }
    center *= 1.0f / area;
    m.localCenter_ = center;
    // Moves the inertia from the origin to the centre, then scales area to mass. A 2 x 2 box at
    // (3, 0) with mass 8: 38.67 - 4 * 9 = 2.67, times 8 / 4 gives 5.33.
    m.centralInertia_ = (inertia - area * b2Dot(center, center)) * (m.mass_ / area);
}

void WeldGroup::Add(Rigidbody& member) {
    members_.push_back(&member);
    member.group_ = this;
    member.body_ = body_;
}

void WeldGroup::Remove(Rigidbody& member) {
    std::erase(members_, &member);
    member.group_ = nullptr;
    member.body_ = nullptr;
}

void WeldGroup::Refresh() {
    bool leads = false, fixedRotation = false;
    int withGravity = 0;
    float mass = 0.0f, inertia = 0.0f, drag = 0.0f, angularDrag = 0.0f;
    b2Vec2 center(0.0f, 0.0f);
    for (Rigidbody* m : members_) {
        // One kinematic or world-welded member is enough to make the whole group lead, and one
        // frozen rotation locks it all.
        leads = leads || m->isKinematic_ || m->worldWelds_ > 0;
        fixedRotation = fixedRotation || (m->constraints_ & kFreezeRotationZ) != 0;
        withGravity += m->useGravity_ ? 1 : 0;
        if (m->massDirty_) ComputeMemberMass(*m);
        mass += m->mass_;
        center += m->mass_ * m->localCenter_;
        inertia += m->centralInertia_ + m->mass_ * b2Dot(m->localCenter_, m->localCenter_);
        drag += m->mass_ * m->drag_;
        angularDrag += m->mass_ * m->angularDrag_;
    }
    const b2BodyType type = leads ? b2_kinematicBody : b2_dynamicBody;
    if (body_->GetType() != type) {
        body_->SetType(type);
        // No force or damping slows a kinematic body, so velocity left from its dynamic time would
        // carry it on for good.
        if (leads) {
            body_->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            body_->SetAngularVelocity(0.0f);
        }
    }
    if (body_->IsFixedRotation() != fixedRotation) body_->SetFixedRotation(fixedRotation);
    if (!leads && mass > 0.0f) {
        b2MassData md;
        md.mass = mass;
        md.center = (1.0f / mass) * center;
        md.I = inertia;
        body_->SetMassData(&md);
    }
    const int count = static_cast<int>(members_.size());
    mixedGravity_ = withGravity > 0 && withGravity < count;
    // With two of three members using gravity the scale is 0 and mixedGravity_ is true, so the
    // world's pull is not counted twice.
    body_->SetGravityScale(withGravity == count ? 1.0f : 0.0f);
    if (mass > 0.0f) {
        // Weighted by mass: 1 kg with drag 0 and 3 kg with drag 2 give 6 / 4 = 1.5.
        body_->SetLinearDamping(drag / mass);
        body_->SetAngularDamping(angularDrag / mass);
    }
}

bool WeldGroup::StaysLed(const Rigidbody& member) const {
    if (body_->GetType() != b2_kinematicBody) return false;
    bool led = false;
    // From the back: balls are switched in the order they joined, so a member still leading is
    // met first there.
    for (auto it = members_.rbegin(); it != members_.rend(); ++it) {
        const Rigidbody* m = *it;
        if (m->massDirty_) return false;
        led = led || (m != &member && (m->isKinematic_ || m->worldWelds_ > 0));
    }
    return led;
}

void WeldGroup::ApplyMemberGravity(const b2Vec2& gravity) {
    for (const Rigidbody* m : members_) {
        if (m->useGravity_) {
            // A pull away from the group's centre of mass also turns it. The false keeps a
            // sleeping body asleep.
            body_->ApplyForce(m->mass_ * gravity, body_->GetWorldPoint(m->localCenter_), false);
        }
    }
}

}  // namespace engine
