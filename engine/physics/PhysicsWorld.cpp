#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WeldGroup.h"

namespace engine {

using physics_detail::ColliderOf;
using physics_detail::NearestTurn;
using physics_detail::PlaneAngle;
using physics_detail::QueryAabb;
using physics_detail::ToB2;

namespace {

int DepthOf(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

bool SameParts(const std::vector<ShapePart>& a, const std::vector<ShapePart>& b) {
    if (a.size() != b.size()) return false;
    constexpr float kTolerance = 1e-5f;
    auto near = [](const b2Vec2& p, const b2Vec2& q) {
        return std::fabs(p.x - q.x) < kTolerance && std::fabs(p.y - q.y) < kTolerance;
    };
    for (size_t i = 0; i < a.size(); ++i) {
        const ShapePart& p = a[i];
        const ShapePart& q = b[i];
        if (p.circle != q.circle || p.count != q.count) return false;
        if (p.circle) {
            if (!near(p.center, q.center) || std::fabs(p.radius - q.radius) > kTolerance)
                return false;
        } else {
            for (int k = 0; k < p.count; ++k) {
                if (!near(p.vertices[k], q.vertices[k])) return false;
            }
        }
    }
    return true;
}

// The part of a collider's world matrix its outline in the body's frame depends on: the matrix
// seen from that frame, so a move or turn of both within the plane leaves it as it is.
glm::mat4 OutOfPlanePart(const glm::mat4& world, const b2Transform& frame) {
    glm::mat4 k = world;
    k[3].x -= frame.p.x;
    k[3].y -= frame.p.y;
    for (int i = 0; i < 4; ++i) {
        const float x = k[i].x, y = k[i].y;
        k[i].x = frame.q.c * x + frame.q.s * y;
        k[i].y = frame.q.c * y - frame.q.s * x;
    }
    return k;
}

bool NearlyEqual(const glm::mat4& a, const glm::mat4& b) {
    constexpr float kTolerance = 1e-6f;
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 d = glm::abs(a[i] - b[i]);
        if (std::max({d.x, d.y, d.z, d.w}) > kTolerance) return false;
    }
    return true;
}

bool InMask(int mask, int layer) { return (static_cast<unsigned>(mask) >> layer) & 1u; }

// Adds `item` to `list`, recording its place in the item's `index` field.
template <class T>
void Enlist(std::vector<T*>& list, T& item, std::size_t& index) {
    index = list.size();
    list.push_back(&item);
}

// Removes the item at `index` by moving the last one into its place.
template <class T>
void Unlist(std::vector<T*>& list, std::size_t& index, std::size_t& lastIndex) {
    const std::size_t at = index;
    list[at] = list.back();
    lastIndex = at;
    list.pop_back();
    index = kNotListed;
}

b2Transform Identity() { return b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f)); }

bool SamePose(const b2Transform& a, const b2Transform& b) {
    return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

// The pose the object's transform gives a body: x, y and the angle about z nearest to `near`.
b2Transform TransformPose(const Transform& t, float near, float& angle) {
    const glm::vec3 p = t.Position();
    angle = NearestTurn(PlaneAngle(t.Rotation()), near);
    return b2Transform(b2Vec2(p.x, p.y), b2Rot(angle));
}

// The other body a weld from `own` to `other` holds `m` to; null for a weld to the world.
Rigidbody* PartnerOf(const Rigidbody* m, Rigidbody* own, Rigidbody* other) {
    return own == m ? other : own;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(b2Vec2(0.0f, 0.0f)) {
    rows_.fill(0xFFFFFFFFu);
    world_.SetGravity(ToB2(settings_.gravity));  // settings_ is built after world_
    world_.SetAutoClearForces(false);            // forces act over every sub-step of a physics step
    world_.SetContactFilter(this);
    world_.SetDestructionListener(this);
    world_.SetContactListener(this);
}

PhysicsWorld::~PhysicsWorld() {
    // Components outliving the module (the engine tears modules down last) must not touch it.
    for (const BodyWatch& w : bodies_) {
        Rigidbody* rb = w.rb;
        moved_.Unwatch(rb->transform());
        for (FixedJoint* j : rb->welds_) {
            j->welded_ = false;
            j->own_ = j->other_ = nullptr;
            j->registered_ = false;
        }
        for (FixedJoint* j : rb->waiting_) j->registered_ = false;
        rb->welds_.clear();
        rb->colliders_.clear();
        rb->worldWelds_ = 0;
        rb->group_ = nullptr;
        rb->body_ = nullptr;
        rb->registered_ = false;
    }
    for (FixedJoint* j : orphans_) {
        j->orphan_ = false;
        j->registered_ = false;
    }
    for (Collider* c : colliders_) {
        if (c->looseIndex_ != kNotListed) moved_.Unwatch(c->transform());
        c->fixtures_.clear();
        c->triggerProxies_.clear();
        c->staticBody_ = nullptr;
        c->attached_ = nullptr;
        c->registered_ = false;
        c->queued_ = false;
        c->looseIndex_ = c->triggerIndex_ = kNotListed;
    }
}

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().Module<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Find() {
    return Engine::HasCurrent() ? Engine::Current().FindModule<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::SetSettings(const PhysicsSettings& settings) {
    settings_ = settings;
    settings_.subSteps = std::max(settings_.subSteps, 1);
    world_.SetGravity(ToB2(settings_.gravity));  // settings_ is built after world_
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    assert(a >= 0 && a < 32 && b >= 0 && b < 32);
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (ignore) {
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    } else {
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    }
    for (Collider* c : colliders_) {
        if (c->layer_ == a || c->layer_ == b) RefilterCollider(*c);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !LayersCollide(a, b);
}

// ---------------------------------------------------------------------------------------------
// Registration

PhysicsWorld::BodyWatch& PhysicsWorld::Seen(const Rigidbody& rb) { return bodies_[rb.index_]; }

void PhysicsWorld::AddBody(Rigidbody& rb) {
    Transform& t = rb.transform();
    const glm::vec3 p = t.Position();
    const glm::quat q = t.Rotation();
    b2BodyDef def;
    def.type = rb.isKinematic_ ? b2_kinematicBody : b2_dynamicBody;
    def.position = b2Vec2(p.x, p.y);
    def.angle = PlaneAngle(q);
    if (!rb.isKinematic_) {
        def.linearVelocity = ToB2(rb.velocity_);
        def.angularVelocity = rb.angularVelocity_.z;
    }
    WeldGroup& g = CreateGroup(def);
    rb.local_ = Identity();
    rb.massDirty_ = true;
    rb.localAngle_ = 0.0f;
    g.Add(rb);
    rb.SyncRotation(q, def.angle);
    rb.depth_ = DepthOf(t);
    rb.worldZ_ = p.z;
    rb.frozenPosition_ = glm::vec2(p.x, p.y);
    rb.registered_ = true;
    rb.index_ = bodies_.size();
    bodies_.push_back({&rb, &t, rb.gameObject(), t.WorldVersion(), rb.gameObject()->Layer()});
    moved_.Watch(t);
    if (rb.constraints_ & kFreezePosition) CountFrozen(1);
    // Colliders below now ride on this body (unless a nearer body carries them).
    for (Collider* c : rb.gameObject()->GetComponentsInChildren<Collider>()) {
        if (c->registered_ && FindCarrier(*c) != c->attached_) {
            DetachCollider(*c);
            AttachCollider(*c);
        }
    }
    g.Refresh();
    // Welds that waited for this body.
    std::vector<FixedJoint*> waiting;
    waiting.swap(rb.waiting_);
    for (FixedJoint* j : waiting) j->waitingOn_ = nullptr;
    for (std::size_t i = 0; i < orphans_.size();) {
        FixedJoint* j = orphans_[i];
        if (j->gameObject() != rb.gameObject()) {
            ++i;
            continue;
        }
        j->orphan_ = false;
        orphans_.erase(orphans_.begin() + static_cast<std::ptrdiff_t>(i));
        waiting.push_back(j);
    }
    for (FixedJoint* j : waiting) TryWeld(*j);
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    if (!rb.registered_) return;
    rb.velocity_ = rb.Velocity();
    rb.angularVelocity_ = rb.AngularVelocity();
    // Its welds come back with it; their partners lose the link now.
    std::vector<FixedJoint*> welds;
    welds.swap(rb.welds_);
    for (FixedJoint* j : welds) {
        if (Rigidbody* partner = PartnerOf(&rb, j->own_, j->other_)) {
            std::erase(partner->welds_, j);
        }
        j->welded_ = false;
        j->own_ = j->other_ = nullptr;
        Wait(*j, rb);
    }
    rb.worldWelds_ = 0;
    // The colliders it carried move to the next body up (or stand still) at the next step.
    std::vector<Collider*> carried = rb.colliders_;
    for (Collider* c : carried) {
        DetachCollider(*c);
        c->needsAttach_ = true;
        QueueCollider(*c);
    }
    if (rb.constraints_ & kFreezePosition) CountFrozen(-1);
    WeldGroup& g = *rb.group_;
    g.Remove(rb);
    if (g.Members().empty()) {
        DestroyGroup(g);
    } else {
        SplitApart(g);
    }
    rb.registered_ = false;
    moved_.Unwatch(rb.transform());
    bodies_[rb.index_] = bodies_.back();
    bodies_[rb.index_].rb->index_ = rb.index_;
    bodies_.pop_back();
}

void PhysicsWorld::AddCollider(Collider& c) {
    c.registered_ = true;
    c.layer_ = c.gameObject()->Layer();
    Enlist(colliders_, c, c.index_);
    AttachCollider(c);
    FlushMovesIfIdle();
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (!c.registered_) return;
    Rigidbody* carrier = c.attached_;
    DetachCollider(c);
    if (carrier) carrier->group_->Refresh();
    contacts_.Forget(c);
    if (c.queued_) std::erase(queued_, &c);
    c.queued_ = false;
    c.registered_ = false;
    c.needsAttach_ = false;
    Unlist(colliders_, c.index_, colliders_.back()->index_);
}

void PhysicsWorld::AddJoint(FixedJoint& j) {
    j.registered_ = true;
    TryWeld(j);
}

void PhysicsWorld::RemoveJoint(FixedJoint& j) {
    if (!j.registered_) return;
    StopWaiting(j);
    if (j.welded_) Unweld(j);
    j.registered_ = false;
}

void PhysicsWorld::QueueCollider(Collider& c) {
    if (!c.registered_ || c.queued_) return;
    c.queued_ = true;
    queued_.push_back(&c);
}

void PhysicsWorld::TriggerChanged(Collider& c) {
    if (c.staticBody_ && c.staticBody_->IsEnabled() == c.isTrigger_) {
        RemoveTriggerProxies(c);
        c.staticBody_->SetEnabled(!c.isTrigger_);
        AddTriggerProxies(c);
    }
    const bool listed = c.triggerIndex_ != kNotListed;
    if (c.isTrigger_ && !listed) Enlist(triggers_, c, c.triggerIndex_);
    if (!c.isTrigger_ && listed)
        Unlist(triggers_, c.triggerIndex_, triggers_.back()->triggerIndex_);
}

void PhysicsWorld::QueueMove(WeldGroup& g) {
    if (g.moveQueued) return;
    g.moveQueued = true;
    moving_.push_back(&g);
}

void PhysicsWorld::QueueShift(WeldGroup& g) {
    if (g.shifted) return;
    g.shifted = true;
    g.shift = WeldGroup::Shift{};
    shifted_.push_back(&g);
}

// ---------------------------------------------------------------------------------------------
// Welded groups

WeldGroup& PhysicsWorld::CreateGroup(const b2BodyDef& def) {
    b2BodyDef d = def;
    d.gravityScale = 0.0f;  // set by the group from its members
    b2Body* body = world_.CreateBody(&d);
    groups_.push_back(std::make_unique<WeldGroup>(body));
    WeldGroup& g = *groups_.back();
    g.index = groups_.size() - 1;
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(&g);
    return g;
}

// A new group where `body` is, moving as it does.
WeldGroup& PhysicsWorld::CreateGroupLike(const b2Body& body) {
    b2BodyDef def;
    def.type = body.GetType();
    def.position = body.GetPosition();
    def.angle = body.GetAngle();
    def.awake = body.IsAwake();
    def.fixedRotation = body.IsFixedRotation();
    return CreateGroup(def);
}

void PhysicsWorld::DestroyGroup(WeldGroup& g) {
    if (g.moveQueued) std::erase(moving_, &g);
    if (g.shifted) std::erase(shifted_, &g);
    world_.DestroyBody(g.Body());
    const std::size_t at = g.index;
    if (at + 1 != groups_.size()) {
        std::swap(groups_[at], groups_.back());
        groups_[at]->index = at;
    }
    groups_.pop_back();
}

void PhysicsWorld::Wait(FixedJoint& j, Rigidbody& rb) {
    j.waitingOn_ = &rb;
    rb.waiting_.push_back(&j);
}

void PhysicsWorld::StopWaiting(FixedJoint& j) {
    if (Rigidbody* rb = j.waitingOn_.get()) std::erase(rb->waiting_, &j);
    j.waitingOn_ = nullptr;
    if (j.orphan_) std::erase(orphans_, &j);
    j.orphan_ = false;
}

// Makes the weld if both bodies exist, or waits for the missing one.
void PhysicsWorld::TryWeld(FixedJoint& j) {
    if (!j.registered_ || j.welded_) return;
    Rigidbody* own = j.GetComponent<Rigidbody>();
    if (!own) {
        j.orphan_ = true;
        orphans_.push_back(&j);
        return;
    }
    if (!own->registered_) return Wait(j, *own);
    Rigidbody* other = j.connectedBody_.get();
    if (!other && !j.toWorld_) return;  // its partner is gone: it holds nothing
    if (other && !other->registered_) return Wait(j, *other);
    if (other == own) return;
    // Weld in the pose the transforms show now, even if game code moved them since the last step.
    for (Rigidbody* rb : {own, other}) {
        if (rb && rb->transform().WorldVersion() != Seen(*rb).version) SyncBodyFromTransform(*rb);
    }
    j.welded_ = true;
    j.own_ = own;
    j.other_ = other;
    own->welds_.push_back(&j);
    if (!other) {
        ++own->worldWelds_;
        own->group_->Refresh();
        return;
    }
    other->welds_.push_back(&j);
    if (own->group_ != other->group_) Merge(*own->group_, *other->group_);
}

void PhysicsWorld::Unweld(FixedJoint& j) {
    Rigidbody* own = j.own_;
    Rigidbody* other = j.other_;
    j.welded_ = false;
    j.own_ = j.other_ = nullptr;
    std::erase(own->welds_, &j);
    if (!other) {
        --own->worldWelds_;
        own->group_->Refresh();
        own->body_->SetAwake(true);
        return;
    }
    std::erase(other->welds_, &j);
    if (!StillJoined(*own, *other)) SplitApart(*own->group_);
}

// The smaller group joins the larger one's body; the joined body keeps both momenta.
void PhysicsWorld::Merge(WeldGroup& a, WeldGroup& b) {
    WeldGroup& keep = a.Members().size() >= b.Members().size() ? a : b;
    WeldGroup& gone = &keep == &a ? b : a;
    b2Body& kb = *keep.Body();
    b2Body& gb = *gone.Body();
    struct Motion {
        float mass, inertia, omega;
        b2Vec2 center, velocity;
    };
    auto motion = [](const b2Body& body) {
        const b2Vec2 lc = body.GetLocalCenter();
        return Motion{body.GetMass(), body.GetInertia() - body.GetMass() * b2Dot(lc, lc),
                      body.GetAngularVelocity(), body.GetWorldCenter(), body.GetLinearVelocity()};
    };
    const Motion mk = motion(kb), mg = motion(gb);
    const bool keepLeads = kb.GetType() != b2_dynamicBody;
    const bool goneLeads = gb.GetType() != b2_dynamicBody;
    const bool awake = kb.IsAwake() || gb.IsAwake();

    const b2Transform toKeep = b2MulT(kb.GetTransform(), gb.GetTransform());
    const float turn = gb.GetAngle() - kb.GetAngle();
    const std::vector<Rigidbody*> moving = gone.Members();
    for (Rigidbody* m : moving) {
        gone.Remove(*m);
        m->local_ = b2Mul(toKeep, m->local_);
        m->massDirty_ = true;
        m->localAngle_ += turn;
        m->UpdateRestTurn();
        keep.Add(*m);
        for (Collider* c : m->colliders_) MoveShapes(*c, kb, toKeep);
    }
    // A shift asked of either still moves its members (the kept one's, when both were asked).
    if (gone.shifted && !keep.shifted) {
        QueueShift(keep);
        keep.shift = gone.shift;
    }
    DestroyGroup(gone);
    keep.Refresh();

    if (kb.GetType() == b2_dynamicBody) {
        const float mass = mk.mass + mg.mass;
        if (mass > 0.0f) {
            const b2Vec2 center = (1.0f / mass) * (mk.mass * mk.center + mg.mass * mg.center);
            const b2Vec2 velocity = (1.0f / mass) * (mk.mass * mk.velocity + mg.mass * mg.velocity);
            float spin = 0.0f;
            for (const Motion& m : {mk, mg}) {
                spin += m.inertia * m.omega + m.mass * b2Cross(m.center - center, m.velocity);
            }
            const b2Vec2 lc = kb.GetLocalCenter();
            const float inertia = kb.GetInertia() - kb.GetMass() * b2Dot(lc, lc);
            const float omega = inertia > 0.0f ? spin / inertia : 0.0f;
            kb.SetLinearVelocity(velocity + b2Cross(omega, kb.GetWorldCenter() - center));
            kb.SetAngularVelocity(omega);
        }
    } else if (goneLeads && !keepLeads) {
        kb.SetLinearVelocity(mg.velocity + b2Cross(mg.omega, kb.GetWorldCenter() - mg.center));
        kb.SetAngularVelocity(mg.omega);
    }
    kb.SetAwake(awake);
}

// Whether welds still link `from` to `to`; walks only `from`'s group, and stops once it meets `to`.
bool PhysicsWorld::StillJoined(Rigidbody& from, const Rigidbody& to) {
    ++visitStamp_;
    from.visit_ = visitStamp_;
    return LabelPart(from, 0, &to) < 0;
}

// Marks every member welded to `start` (already stamped) as piece `part` and returns how many
// there are, or -1 as soon as it meets `stop`.
int PhysicsWorld::LabelPart(Rigidbody& start, int part, const Rigidbody* stop) {
    const unsigned stamp = visitStamp_;
    int count = 0;
    std::vector<Rigidbody*> stack{&start};
    while (!stack.empty()) {
        Rigidbody* m = stack.back();
        stack.pop_back();
        if (m == stop) return -1;
        m->part_ = part;
        ++count;
        for (FixedJoint* j : m->welds_) {
            Rigidbody* next = PartnerOf(m, j->own_, j->other_);
            if (next && next->visit_ != stamp) {
                next->visit_ = stamp;
                stack.push_back(next);
            }
        }
    }
    return count;
}

// The group's members that welds no longer link become groups of their own, moving on as they
// moved; the largest piece keeps the body.
void PhysicsWorld::SplitApart(WeldGroup& g) {
    ++visitStamp_;
    std::vector<int> sizes;
    for (Rigidbody* m : g.Members()) {
        if (m->visit_ != visitStamp_) {
            m->visit_ = visitStamp_;
            sizes.push_back(LabelPart(*m, static_cast<int>(sizes.size()), nullptr));
        }
    }
    if (sizes.size() > 1) {
        const int largest =
            static_cast<int>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
        b2Body& old = *g.Body();
        std::vector<WeldGroup*> pieces(sizes.size(), nullptr);
        const std::vector<Rigidbody*> members = g.Members();
        for (Rigidbody* m : members) {
            if (m->part_ == largest) continue;
            WeldGroup*& piece = pieces[static_cast<std::size_t>(m->part_)];
            if (!piece) {
                piece = &CreateGroupLike(old);
                // Asked of the whole group, a shift still moves each piece of it.
                if (g.shifted) {
                    QueueShift(*piece);
                    piece->shift = g.shift;
                }
            }
            g.Remove(*m);
            piece->Add(*m);
            for (Collider* c : m->colliders_) MoveShapes(*c, *piece->Body(), Identity());
        }
        for (WeldGroup* piece : pieces) {
            if (!piece) continue;
            piece->Refresh();
            b2Body& body = *piece->Body();
            if (body.GetType() == b2_dynamicBody || old.GetType() != b2_dynamicBody) {
                body.SetLinearVelocity(old.GetLinearVelocityFromWorldPoint(body.GetWorldCenter()));
                body.SetAngularVelocity(old.GetAngularVelocity());
            }
            body.SetAwake(true);
        }
    }
    g.Refresh();
    g.Body()->SetAwake(true);
}

// ---------------------------------------------------------------------------------------------
// Colliders and their fixtures

Rigidbody* PhysicsWorld::FindCarrier(Collider& c) const {
    for (Transform* t = &c.transform(); t; t = t->Parent()) {
        for (const auto& comp : t->gameObject()->Components()) {
            if (comp->ModuleKind() != kRigidbodyKind) continue;
            auto* rb = static_cast<Rigidbody*>(comp.get());
            if (rb->body_) return rb;
        }
    }
    return nullptr;
}

b2Body* PhysicsWorld::CreateStaticBodyFor(Collider& c) {
    const Transform& t = c.transform();
    const glm::vec3 p = t.Position();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = b2Vec2(p.x, p.y);
    def.angle = PlaneAngle(t.Rotation());
    def.enabled = !c.isTrigger_;  // a loose trigger stays out of Box2D's broad phase
    c.staticAngle_ = def.angle;
    c.staticBody_ = world_.CreateBody(&def);
    return c.staticBody_;
}

// The outline in the frame of the body that carries the collider. A carried collider is placed
// through its rigid body's transform and that body's place in its group, so that game code moving
// one member of a group does not shift its shapes within the group.
b2Transform PhysicsWorld::BodyFrame(const Collider& c) const {
    if (const Rigidbody* rb = c.attached_) {
        float angle = 0.0f;
        const b2Transform pose =
            TransformPose(rb->transform(), rb->body_->GetAngle() + rb->localAngle_, angle);
        return b2Mul(pose, b2MulT(rb->local_, Identity()));  // pose * inverse(local_)
    }
    return c.staticBody_->GetTransform();
}

std::vector<ShapePart> PhysicsWorld::ToBodyFrame(const ShapeOutline& outline,
                                                 const Collider& c) const {
    const b2Transform xf = BodyFrame(c);
    std::vector<ShapePart> parts = outline.parts;
    for (ShapePart& p : parts) {
        p.center = b2MulT(xf, p.center);
        for (int i = 0; i < p.count; ++i) p.vertices[i] = b2MulT(xf, p.vertices[i]);
    }
    return parts;
}

void PhysicsWorld::RebuildFixtures(Collider& c, b2Body& body, std::vector<ShapePart> parts) {
    RemoveTriggerProxies(c);
    for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
    c.fixtures_.clear();
    for (const ShapePart& part : parts) {
        b2FixtureDef def;
        b2CircleShape circle;
        b2PolygonShape polygon;
        if (part.circle) {
            circle.m_p = part.center;
            circle.m_radius = std::max(part.radius, 1e-4f);
            def.shape = &circle;
        } else {
            polygon.Set(part.vertices.data(), part.count);
            def.shape = &polygon;
        }
        def.density = 0.0f;  // the group sets its mass from its members
        def.friction = 0.6f;
        def.isSensor = c.isTrigger_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.fixtures_.push_back(body.CreateFixture(&def));
        ++unsteppedMoves_;
    }
    c.localParts_ = std::move(parts);
    c.shapeKeyValid_ = false;
    AddTriggerProxies(c);
    if (c.attached_) c.attached_->massDirty_ = true;
}

// Carries the shapes over to another body; `toFrame` takes the old body's frame to the new one's.
void PhysicsWorld::MoveShapes(Collider& c, b2Body& to, const b2Transform& toFrame) {
    std::vector<ShapePart> parts = c.localParts_;
    for (ShapePart& p : parts) {
        p.center = b2Mul(toFrame, p.center);
        for (int i = 0; i < p.count; ++i) p.vertices[i] = b2Mul(toFrame, p.vertices[i]);
    }
    RebuildFixtures(c, to, std::move(parts));
}

void PhysicsWorld::AttachCollider(Collider& c) {
    c.attached_ = FindCarrier(c);
    b2Body* body = c.attached_ ? c.attached_->body_ : CreateStaticBodyFor(c);
    const ShapeOutline outline = c.WorldOutline();
    c.zCenter_ = outline.zCenter;
    c.zHalf_ = outline.zHalf;
    c.layer_ = c.gameObject()->Layer();
    RebuildFixtures(c, *body, ToBodyFrame(outline, c));
    c.seenVersion_ = c.transform().WorldVersion();
    c.needsAttach_ = false;
    c.shapeDirty_ = false;
    if (c.attached_) {
        c.attached_->colliders_.push_back(&c);
        c.attached_->group_->Refresh();
    }
    // Colliders on a body's own object move with its transform; the rest watch their own.
    if (!c.attached_ || c.attached_->gameObject() != c.gameObject()) {
        Enlist(loose_, c, c.looseIndex_);
        moved_.Watch(c.transform());
    }
    TriggerChanged(c);
}

// Removes the fixtures; the caller refreshes the carrier's group.
void PhysicsWorld::DetachCollider(Collider& c) {
    RemoveTriggerProxies(c);
    for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
    c.fixtures_.clear();
    c.localParts_.clear();
    if (c.attached_) {
        std::erase(c.attached_->colliders_, &c);
        c.attached_->massDirty_ = true;
    }
    if (c.staticBody_) world_.DestroyBody(c.staticBody_);
    if (c.looseIndex_ != kNotListed) {
        Unlist(loose_, c.looseIndex_, loose_.back()->looseIndex_);
        moved_.Unwatch(c.transform());
    }
    if (c.triggerIndex_ != kNotListed) {
        Unlist(triggers_, c.triggerIndex_, triggers_.back()->triggerIndex_);
    }
    c.staticBody_ = nullptr;
    c.attached_ = nullptr;
}

// A loose trigger's fixtures are boxed in a tree of their own, for queries to find them.
void PhysicsWorld::AddTriggerProxies(Collider& c) {
    if (c.attached_ || !c.isTrigger_ || !c.staticBody_) return;
    const b2Transform& xf = c.staticBody_->GetTransform();
    for (b2Fixture* f : c.fixtures_) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, xf, 0);
        c.triggerProxies_.push_back(triggerTree_.CreateProxy(box, f));
    }
}

void PhysicsWorld::RemoveTriggerProxies(Collider& c) {
    for (int id : c.triggerProxies_) triggerTree_.DestroyProxy(id);
    c.triggerProxies_.clear();
}

// A box still inside its fattened one stays put: the tree grows boxes ahead of a moving trigger,
// so a bullet is re-filed every few steps rather than at each.
void PhysicsWorld::MoveTriggerProxies(Collider& c, const b2Vec2& displacement) {
    // A jump (back to a pool, say) predicts nothing about the next move.
    constexpr float kLongestFlight = 2.0f;
    const b2Vec2 ahead = displacement.LengthSquared() < kLongestFlight * kLongestFlight
                             ? displacement
                             : b2Vec2(0.0f, 0.0f);
    const b2Transform& xf = c.staticBody_->GetTransform();
    for (std::size_t i = 0; i < c.triggerProxies_.size(); ++i) {
        b2AABB box;
        c.fixtures_[i]->GetShape()->ComputeAABB(&box, xf, 0);
        const int id = c.triggerProxies_[i];
        if (!triggerTree_.GetFatAABB(id).Contains(box)) triggerTree_.MoveProxy(id, box, ahead);
    }
}

void PhysicsWorld::RefilterCollider(Collider& c) {
    for (b2Fixture* f : c.fixtures_) f->Refilter();
}

// The transform moved or the shape changed: the fixtures follow if their outline differs.
void PhysicsWorld::ReshapeCollider(Collider& c) {
    c.seenVersion_ = c.transform().WorldVersion();
    const bool shapeDirty = c.shapeDirty_;
    c.shapeDirty_ = false;
    b2Body* body = c.attached_ ? c.attached_->body_ : c.staticBody_;
    if (!c.attached_) {
        const Transform& t = c.transform();
        const glm::vec3 p = t.Position();
        const b2Vec2 from = body->GetPosition();
        c.staticAngle_ = NearestTurn(PlaneAngle(t.Rotation()), c.staticAngle_);
        body->SetTransform(b2Vec2(p.x, p.y), c.staticAngle_);
        if (body->IsEnabled()) ++unsteppedMoves_;
        MoveTriggerProxies(c, body->GetPosition() - from);
    }
    // A collider moved and turned only within the plane keeps its shapes in the body's frame: a
    // bullet flying on needs no new outline.
    const glm::mat4 key = OutOfPlanePart(c.transform().LocalToWorldMatrix(), BodyFrame(c));
    if (!shapeDirty && c.shapeKeyValid_ && NearlyEqual(key, c.shapeKey_)) return;
    const ShapeOutline outline = c.WorldOutline();
    c.zCenter_ = outline.zCenter;
    c.zHalf_ = outline.zHalf;
    std::vector<ShapePart> parts = ToBodyFrame(outline, c);
    const bool same = SameParts(parts, c.localParts_);
    if (!same) RebuildFixtures(c, *body, std::move(parts));
    c.shapeKey_ = key;
    c.shapeKeyValid_ = true;
    if (same) return;
    if (c.attached_) c.attached_->group_->Refresh();
}

// Box2D keeps every moved proxy in a buffer until the next step, and searches that buffer on each
// proxy it destroys: without steps (a paused game copying and destroying objects) it is flushed
// here now and then.
void PhysicsWorld::FlushMovesIfIdle() {
    constexpr int kMaxUnstepped = 256;
    if (unsteppedMoves_ < kMaxUnstepped || world_.IsLocked()) return;
    world_.Step(0.0f, 0, 0);
    unsteppedMoves_ = 0;
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::FixedStep(double dt) {
    TakeMoves();
    SyncBodies();
    ShiftGroups(static_cast<float>(dt));
    SyncColliders();
    ApplyMemberGravity();
    Simulate(static_cast<float>(dt));
    WriteBack();
    lastCounts_ = counts_;
    counts_ = StepCounts{};
    contacts_.Collect(*this);
    contacts_.Deliver();
}

void PhysicsWorld::BeforeSceneUnload() { contacts_.Clear(); }

// Puts the member's group where the member's transform says the member is.
void PhysicsWorld::PlaceGroupAt(Rigidbody& rb) {
    b2Body& body = *rb.body_;
    float angle = 0.0f;
    const b2Transform pose = TransformPose(rb.transform(), body.GetAngle() + rb.localAngle_, angle);
    const b2Transform xf = b2Mul(pose, b2MulT(rb.local_, Identity()));
    body.SetTransform(xf.p, angle - rb.localAngle_);
    body.SetAwake(true);
    rb.group_->driven = true;
    ++unsteppedMoves_;
    ++counts_.groupsPlaced;
}

// The member's own records after its group was put where its transform says.
void PhysicsWorld::AfterBodySync(Rigidbody& rb) {
    ++counts_.bodiesSynced;
    Transform& t = rb.transform();
    const glm::vec3 p = t.Position();
    rb.SyncRotation(t.Rotation(), rb.body_->GetAngle() + rb.localAngle_);
    Seen(rb).version = t.WorldVersion();
    rb.worldZ_ = p.z;
    rb.frozenPosition_ = glm::vec2(p.x, p.y);
    rb.depth_ = DepthOf(t);
    for (Collider* c : rb.colliders_) {
        if (c->gameObject() == rb.gameObject()) ReshapeCollider(*c);
    }
}

void PhysicsWorld::SyncBodyFromTransform(Rigidbody& rb) {
    PlaceGroupAt(rb);
    AfterBodySync(rb);
}

// The bodies and loose colliders whose transforms moved (or whose objects changed layer) since
// physics last wrote or read them; nothing else is visited.
void PhysicsWorld::TakeMoves() {
    movedBodies_.clear();
    movedLoose_.clear();
    moved_.Drain([this](Transform& t) {
        for (const auto& comp : t.gameObject()->Components()) {
            if (comp->ModuleKind() == kRigidbodyKind) {
                auto* rb = static_cast<Rigidbody*>(comp.get());
                if (rb->registered_) movedBodies_.push_back(rb);
            } else if (comp->ModuleKind() == kColliderKind) {
                auto* c = static_cast<Collider*>(comp.get());
                if (c->looseIndex_ != kNotListed) movedLoose_.push_back(c);
            }
        }
    });
}

// Game code moved these transforms since physics last wrote them: their groups follow, each put
// once (by the last member moved) however many of its members moved.
void PhysicsWorld::SyncBodies() {
    placed_.clear();
    written_.clear();
    for (Rigidbody* rb : movedBodies_) {
        BodyWatch& w = Seen(*rb);
        if (w.object->Layer() != w.layer) {
            w.layer = w.object->Layer();
            for (Collider* c : rb->colliders_) {
                if (c->gameObject() != rb->gameObject()) continue;
                c->layer_ = w.layer;
                RefilterCollider(*c);
            }
        }
        if (w.transform->WorldVersion() == w.version) continue;
        written_.push_back(rb);
        if (!rb->group_->pendingMember) placed_.push_back(rb->group_);
        rb->group_->pendingMember = rb;
    }
    for (WeldGroup* g : placed_) {
        PlaceGroupAt(*g->pendingMember);
        g->pendingMember = nullptr;
    }
    for (Rigidbody* rb : written_) AfterBodySync(*rb);
}

// The moves and turns game code asked of whole groups, one write each whatever the number of
// members. A kinematic group travels there during the step, as Box2D moves any body (its shapes
// are found where they go, and cross what lies between); a dynamic one is put there, keeping its
// velocity.
void PhysicsWorld::ShiftGroups(float dt) {
    for (WeldGroup* g : shifted_) {
        b2Body& body = *g->Body();
        const WeldGroup::Shift& shift = g->shift;
        const b2Vec2 origin = shift.Apply(body.GetPosition());
        const float angle = body.GetAngle() + shift.angle;
        if (body.GetType() == b2_kinematicBody && dt > 0.0f) {
            const b2Vec2 center = b2Mul(b2Transform(origin, b2Rot(angle)), body.GetLocalCenter());
            const b2Vec2 travel = (1.0f / dt) * (center - body.GetWorldCenter());
            const b2Vec2 queued = g->moveQueued ? body.GetLinearVelocity() : b2Vec2(0.0f, 0.0f);
            body.SetLinearVelocity(queued + travel);
            body.SetAngularVelocity(shift.angle / dt);
            QueueMove(*g);
        } else {
            body.SetTransform(origin, angle);
            ++unsteppedMoves_;
        }
        body.SetAwake(true);
        g->driven = true;
        g->shifted = false;
        g->shift = WeldGroup::Shift{};
        ++counts_.groupsShifted;
        if (frozenCount_ == 0) continue;
        const b2Transform to(origin, b2Rot(angle));
        for (Rigidbody* m : g->Members()) {
            if (!(m->constraints_ & kFreezePosition)) continue;
            const b2Vec2 at = b2Mul(to, m->local_.p);
            m->frozenPosition_ = glm::vec2(at.x, at.y);
        }
    }
    shifted_.clear();
}

void PhysicsWorld::SyncColliders() {
    std::vector<Collider*> queue;
    queue.swap(queued_);
    for (Collider* c : queue) {
        c->queued_ = false;
        if (c->needsAttach_) {
            AttachCollider(*c);
        } else {
            ReshapeCollider(*c);
        }
    }
    std::vector<Collider*> carrierChanged;
    for (Collider* c : movedLoose_) {
        if (c->looseIndex_ == kNotListed) continue;  // no longer watched
        if (c->layer_ != c->gameObject()->Layer()) {
            c->layer_ = c->gameObject()->Layer();
            RefilterCollider(*c);
        }
        if (c->transform().WorldVersion() == c->seenVersion_ && !c->shapeDirty_) continue;
        if (FindCarrier(*c) != c->attached_) {
            carrierChanged.push_back(c);
        } else {
            ReshapeCollider(*c);
        }
    }
    for (Collider* c : carrierChanged) {
        Rigidbody* old = c->attached_;
        DetachCollider(*c);
        if (old) old->group_->Refresh();
        AttachCollider(*c);
    }
}

void PhysicsWorld::ApplyMemberGravity() {
    const b2Vec2 g = ToB2(settings_.gravity);
    for (const auto& group : groups_) {
        if (group->MixedGravity() && group->Body()->IsAwake()) group->ApplyMemberGravity(g);
    }
}

// A frozen axis holds the member's own point there; the group moves to keep it.
void PhysicsWorld::ApplyFrozenAxes() {
    for (const BodyWatch& w : bodies_) {
        Rigidbody* rb = w.rb;
        const int c = rb->constraints_;
        if (!(c & (kFreezePositionX | kFreezePositionY)) || rb->GroupLeads()) continue;
        b2Body* b = rb->body_;
        const b2Vec2 at = b2Mul(b->GetTransform(), rb->local_.p);
        const b2Vec2 v = b->GetLinearVelocityFromWorldPoint(at);
        b2Vec2 shift(0.0f, 0.0f), dv(0.0f, 0.0f);
        if (c & kFreezePositionX) {
            shift.x = rb->frozenPosition_.x - at.x;
            dv.x = -v.x;
        }
        if (c & kFreezePositionY) {
            shift.y = rb->frozenPosition_.y - at.y;
            dv.y = -v.y;
        }
        b->SetTransform(b->GetPosition() + shift, b->GetAngle());
        b->SetLinearVelocity(b->GetLinearVelocity() + dv);
    }
}

void PhysicsWorld::Simulate(float dt) {
    const int n = std::max(settings_.subSteps, 1);
    const float h = dt / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        world_.Step(h, settings_.velocityIterations, settings_.positionIterations);
        if (frozenCount_ > 0) ApplyFrozenAxes();
    }
    unsteppedMoves_ = 0;
    world_.ClearForces();
    for (WeldGroup* g : moving_) {
        g->Body()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        g->Body()->SetAngularVelocity(0.0f);
    }
}

// Stable counting sort: hierarchy depths are few and small.
void PhysicsWorld::SortByDepth(std::vector<Rigidbody*>& list, int minDepth, int maxDepth) {
    std::vector<std::size_t>& start = depthStart_;
    start.assign(static_cast<std::size_t>(maxDepth - minDepth) + 2, 0);
    for (const Rigidbody* rb : list) ++start[static_cast<std::size_t>(rb->depth_ - minDepth) + 1];
    for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    sorted_.resize(list.size());
    for (Rigidbody* rb : list)
        sorted_[start[static_cast<std::size_t>(rb->depth_ - minDepth)]++] = rb;
    list.swap(sorted_);
}

// Parents first, so that a child body's own pose wins over the one its parent's move gave it. A
// group that did not move keeps its members' transforms, which follow their parents next step.
void PhysicsWorld::WriteBack() {
    written_.clear();
    int minDepth = std::numeric_limits<int>::max(), maxDepth = 0;
    for (const auto& g : groups_) {
        const bool driven = g->driven;
        g->driven = false;
        if (!driven && !g->Body()->IsAwake()) continue;
        // Awake but standing where its members were last written (kinematic and left alone, or
        // at rest): nothing to write.
        const b2Transform& pose = g->Body()->GetTransform();
        if (!driven && g->written && SamePose(pose, g->writtenPose)) continue;
        g->writtenPose = pose;
        g->written = true;
        for (Rigidbody* rb : g->Members()) {
            minDepth = std::min(minDepth, rb->depth_);
            maxDepth = std::max(maxDepth, rb->depth_);
            written_.push_back(rb);
        }
    }
    if (!written_.empty() && maxDepth > minDepth) SortByDepth(written_, minDepth, maxDepth);
    // Siblings share their parent's inverse: it is computed once for each run of them.
    const Transform* parent = nullptr;
    glm::mat4 toParent(1.0f);
    glm::quat parentTurnBack(1.0f, 0.0f, 0.0f, 0.0f);
    // A group's members stay together in the list: its body's turn is computed once for them.
    const b2Body* turned = nullptr;
    glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
    for (Rigidbody* rb : written_) {
        const b2Body* b = rb->body_;
        Transform& t = rb->transform();
        // A body that goes only where it is put keeps the pose its parent's write just gave it
        // (a kinematic detail riding on a ball that physics moved); it follows next step.
        if (rb->GroupLeads() && !rb->group_->moveQueued && t.WorldVersion() != Seen(*rb).version)
            continue;
        if (b != turned) {
            turned = b;
            turn = glm::angleAxis(b->GetAngle(), glm::vec3(0, 0, 1));
        }
        const b2Vec2 p = b2Mul(b->GetTransform(), rb->local_.p);
        const glm::vec3 position(p.x, p.y, rb->worldZ_);
        const glm::quat q = rb->RotationAt(turn);
        if (const Transform* up = t.Parent()) {
            if (up != parent) {
                parent = up;
                toParent = up->WorldToLocalMatrix();
                parentTurnBack = glm::inverse(up->Rotation());
            }
            t.SetLocalPositionAndRotation(glm::vec3(toParent * glm::vec4(position, 1.0f)),
                                          parentTurnBack * q);
        } else {
            t.SetLocalPositionAndRotation(position, q);
        }
        if (&t == parent) parent = nullptr;
        Seen(*rb).version = t.WorldVersion();
        moved_.Unlist(t);  // physics' own write
        for (Collider* c : rb->colliders_) {
            if (c->needsAttach_) continue;
            c->seenVersion_ = c->transform().WorldVersion();
            moved_.Unlist(c->transform());
        }
    }
    for (WeldGroup* g : moving_) g->moveQueued = false;
    moving_.clear();
}

// ---------------------------------------------------------------------------------------------
// Box2D callbacks

// A kinematic body riding on another (its object under the other's) never touches the welded
// group that carries it: a detail on a ball would otherwise shove its own hull away.
namespace {
bool RidesOn(const Collider& rider, const b2Body* carrier) {
    const Rigidbody* own = rider.AttachedRigidbody();
    if (!own || !own->IsKinematic()) return false;
    for (const Transform* t = own->transform().Parent(); t; t = t->Parent()) {
        const Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
        if (rb && rb->Body() == carrier) return true;
    }
    return false;
}
}  // namespace

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider* ca = ColliderOf(a);
    const Collider* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    if (!LayersCollide(ca->layer_, cb->layer_)) return false;
    return !RidesOn(*ca, b->GetBody()) && !RidesOn(*cb, a->GetBody());
}

void PhysicsWorld::SayGoodbye(b2Joint*) {}

void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
    if (Collider* c = ColliderOf(fixture)) std::erase(c->fixtures_, fixture);
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    const Collider* a = ColliderOf(contact->GetFixtureA());
    const Collider* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    const b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
    const b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
    contacts_.RecordImpact(*a, *b, vb - va);
}

// ---------------------------------------------------------------------------------------------
// Queries

// Box2D's fixtures and the loose triggers kept out of its broad phase.
template <class F>
void PhysicsWorld::QueryEveryFixture(const b2AABB& box, F fn) {
    bool stopped = false;
    auto visit = [&](b2Fixture* f) {
        stopped = !fn(f);
        return !stopped;
    };
    QueryAabb(world_, box, visit);
    if (stopped) return;
    using Visit = decltype(visit);
    struct Query {
        bool QueryCallback(int id) { return see(static_cast<b2Fixture*>(tree.GetUserData(id))); }
        const b2DynamicTree& tree;
        Visit& see;
    } query{triggerTree_, visit};
    triggerTree_.Query(&query, box);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int mask,
                                                bool includeTriggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, mask, includeTriggers);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, int mask, bool includeTriggers) {
    const float len = glm::length(direction);
    if (len <= 0.0f || !(maxDistance > 0.0f)) return std::nullopt;
    const glm::vec3 d = direction / len;
    const float reach = std::min(maxDistance, 1e6f);
    const glm::vec3 end = origin + d * reach;
    b2AABB box;
    box.lowerBound = b2Vec2(std::min(origin.x, end.x), std::min(origin.y, end.y));
    box.upperBound = b2Vec2(std::max(origin.x, end.x), std::max(origin.y, end.y));

    std::optional<RaycastHit> best;
    QueryEveryFixture(box, [&](b2Fixture* f) {
        Collider* c = ColliderOf(f);
        if (!c || !InMask(mask, c->gameObject()->Layer()) || (c->isTrigger_ && !includeTriggers)) {
            return true;
        }
        // The part of the ray inside the depth the collider covers.
        float t0 = 0.0f, t1 = reach;
        const float z0 = c->zCenter_ - c->zHalf_, z1 = c->zCenter_ + c->zHalf_;
        if (std::fabs(d.z) < 1e-7f) {
            if (origin.z < z0 || origin.z > z1) return true;
        } else {
            float a = (z0 - origin.z) / d.z, b = (z1 - origin.z) / d.z;
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            if (t0 > t1) return true;
        }
        if (best && t0 >= best->distance) return true;
        const glm::vec3 p0 = origin + d * t0, p1 = origin + d * t1;
        float hitT;
        glm::vec3 normal;
        if (f->TestPoint(b2Vec2(p0.x, p0.y))) {
            hitT = t0;  // enters through the front or back face
            normal = glm::vec3(0.0f, 0.0f, d.z > 0.0f ? -1.0f : 1.0f);
        } else {
            b2RayCastInput in;
            in.p1 = b2Vec2(p0.x, p0.y);
            in.p2 = b2Vec2(p1.x, p1.y);
            in.maxFraction = 1.0f;
            if ((in.p2 - in.p1).LengthSquared() < 1e-12f) return true;
            b2RayCastOutput out;
            if (!f->RayCast(&out, in, 0)) return true;
            hitT = t0 + out.fraction * (t1 - t0);
            normal = glm::vec3(out.normal.x, out.normal.y, 0.0f);
        }
        if (!best || hitT < best->distance) {
            RaycastHit hit;
            hit.distance = hitT;
            hit.point = origin + d * hitT;
            hit.normal = normal;
            hit.collider = c;
            hit.gameObject = c->gameObject();
            hit.rigidbody = c->attached_;
            best = hit;
        }
        return true;
    });
    return best;
}

// Colliders whose fixtures overlap the query shape and whose depth along z meets [zc - zh, zc +
// zh].
std::vector<Collider*> PhysicsWorld::OverlapShape(const b2Shape& shape, float zc, float zh,
                                                  int mask, bool includeTriggers) {
    b2AABB box;
    const b2Transform identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
    shape.ComputeAABB(&box, identity, 0);
    std::vector<Collider*> found;
    QueryEveryFixture(box, [&](b2Fixture* f) {
        Collider* c = ColliderOf(f);
        if (!c || !InMask(mask, c->gameObject()->Layer()) || (c->isTrigger_ && !includeTriggers)) {
            return true;
        }
        if (std::find(found.begin(), found.end(), c) != found.end()) return true;
        if (std::fabs(c->zCenter_ - zc) > c->zHalf_ + zh + 1e-5f) return true;
        if (b2TestOverlap(&shape, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) {
            found.push_back(c);
        }
        return true;
    });
    return found;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int mask,
                                                   bool includeTriggers) {
    b2CircleShape circle;
    circle.m_p = b2Vec2(center.x, center.y);
    circle.m_radius = std::max(radius, 1e-4f);
    return OverlapShape(circle, center.z, radius, mask, includeTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const glm::vec3& center,
                                                const glm::vec3& halfExtents,
                                                const glm::quat& rotation, int mask,
                                                bool includeTriggers) {
    const glm::mat4 toWorld = glm::translate(glm::mat4(1.0f), center) * glm::mat4_cast(rotation);
    ShapeOutline outline;
    BoxCollider::Shadow(toWorld, glm::vec3(0.0f), glm::abs(halfExtents), outline);
    const ShapePart& part = outline.parts.front();
    if (part.circle)
        return OverlapSphere(glm::vec3(part.center.x, part.center.y, outline.zCenter), part.radius,
                             mask, includeTriggers);
    b2PolygonShape polygon;
    polygon.Set(part.vertices.data(), part.count);
    return OverlapShape(polygon, outline.zCenter, outline.zHalf, mask, includeTriggers);
}

}  // namespace engine
