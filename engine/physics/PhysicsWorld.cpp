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

bool InMask(int mask, int layer) { return (static_cast<unsigned>(mask) >> layer) & 1u; }

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(b2Vec2(0.0f, 0.0f)) {
    rows_.fill(0xFFFFFFFFu);
    world_.SetGravity(ToB2(settings_.gravity));  // settings_ is built after world_
    world_.SetAutoClearForces(false);            // forces act over every sub-step of a physics step
    world_.SetContactFilter(this);
    world_.SetDestructionListener(this);
    world_.SetContactListener(this);
    b2BodyDef def;
    ground_ = world_.CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // Components outliving the module (the engine tears modules down last) must not touch it.
    for (Rigidbody* rb : bodies_) {
        rb->body_ = nullptr;
        rb->registered_ = false;
    }
    for (Collider* c : colliders_) {
        c->fixtures_.clear();
        c->staticBody_ = nullptr;
        c->attached_ = nullptr;
        c->registered_ = false;
    }
    for (FixedJoint* j : joints_) {
        j->joint_ = nullptr;
        j->registered_ = false;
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

void PhysicsWorld::AddBody(Rigidbody& rb) {
    Transform& t = rb.transform();
    const glm::vec3 p = t.Position();
    const glm::quat q = t.Rotation();
    b2BodyDef def;
    def.type = rb.isKinematic_ ? b2_kinematicBody : b2_dynamicBody;
    def.position = b2Vec2(p.x, p.y);
    def.angle = PlaneAngle(q);
    def.gravityScale = rb.useGravity_ ? 1.0f : 0.0f;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.fixedRotation = (rb.constraints_ & kFreezeRotationZ) != 0;
    if (!rb.isKinematic_) {
        def.linearVelocity = ToB2(rb.velocity_);
        def.angularVelocity = rb.angularVelocity_.z;
    }
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_.CreateBody(&def);
    rb.syncedRotation_ = q;
    rb.syncedAngle_ = def.angle;
    rb.seenVersion_ = t.WorldVersion();
    rb.depth_ = DepthOf(t);
    rb.frozenPosition_ = glm::vec2(p.x, p.y);
    rb.registered_ = true;
    bodies_.push_back(&rb);
    depthsDirty_ = true;
    rb.ApplyMass();
    // Colliders below now ride on this body (unless a nearer body carries them).
    for (Collider* c : rb.gameObject()->GetComponentsInChildren<Collider>()) {
        if (c->registered_ && FindCarrier(*c) != c->attached_) {
            DetachCollider(*c);
            AttachCollider(*c);
        }
    }
    CreatePendingJoints();  // welds that waited for this body
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    if (!rb.registered_) return;
    rb.velocity_ = rb.Velocity();
    rb.angularVelocity_ = rb.AngularVelocity();
    for (Collider* c : colliders_) {
        if (c->attached_ == &rb) {
            DetachCollider(*c);
            c->needsAttach_ = true;  // moves to the next body up (or stands still) next step
        }
    }
    world_.DestroyBody(rb.body_);  // its welds go too (SayGoodbye)
    rb.body_ = nullptr;
    rb.registered_ = false;
    std::erase(bodies_, &rb);
    welds_.MarkDirty();
}

void PhysicsWorld::AddCollider(Collider& c) {
    c.registered_ = true;
    c.layer_ = c.gameObject()->Layer();
    colliders_.push_back(&c);
    AttachCollider(c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (!c.registered_) return;
    DetachCollider(c);
    contacts_.Forget(c);
    c.registered_ = false;
    c.needsAttach_ = false;
    std::erase(colliders_, &c);
}

void PhysicsWorld::AddJoint(FixedJoint& j) {
    j.registered_ = true;
    joints_.push_back(&j);
    CreateJoint(j);
    if (!j.joint_) jointsPending_ = true;
}

void PhysicsWorld::RemoveJoint(FixedJoint& j) {
    if (!j.registered_) return;
    if (j.joint_) {
        world_.DestroyJoint(j.joint_);
        j.joint_ = nullptr;
    }
    j.registered_ = false;
    std::erase(joints_, &j);
    welds_.MarkDirty();
}

// ---------------------------------------------------------------------------------------------
// Colliders and their fixtures

Rigidbody* PhysicsWorld::FindCarrier(Collider& c) const {
    for (Transform* t = &c.transform(); t; t = t->Parent()) {
        for (const auto& comp : t->gameObject()->Components()) {
            auto* rb = dynamic_cast<Rigidbody*>(comp.get());
            if (rb && rb->body_) return rb;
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
    c.staticAngle_ = def.angle;
    c.staticBody_ = world_.CreateBody(&def);
    return c.staticBody_;
}

std::vector<ShapePart> PhysicsWorld::ToBodyFrame(const ShapeOutline& outline,
                                                 const b2Body& body) const {
    const b2Transform& xf = body.GetTransform();
    std::vector<ShapePart> parts = outline.parts;
    for (ShapePart& p : parts) {
        p.center = b2MulT(xf, p.center);
        for (int i = 0; i < p.count; ++i) p.vertices[i] = b2MulT(xf, p.vertices[i]);
    }
    return parts;
}

void PhysicsWorld::RebuildFixtures(Collider& c, b2Body& body, std::vector<ShapePart> parts) {
    for (b2Fixture* f : c.fixtures_) body.DestroyFixture(f);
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
        def.density = 1.0f;
        def.friction = 0.6f;
        def.isSensor = c.isTrigger_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.fixtures_.push_back(body.CreateFixture(&def));
    }
    c.localParts_ = std::move(parts);
    if (c.attached_) c.attached_->ApplyMass();
}

void PhysicsWorld::AttachCollider(Collider& c) {
    c.attached_ = FindCarrier(c);
    b2Body* body = c.attached_ ? c.attached_->body_ : CreateStaticBodyFor(c);
    const ShapeOutline outline = c.WorldOutline();
    c.zCenter_ = outline.zCenter;
    c.zHalf_ = outline.zHalf;
    c.layer_ = c.gameObject()->Layer();
    RebuildFixtures(c, *body, ToBodyFrame(outline, *body));
    c.seenVersion_ = c.transform().WorldVersion();
    c.needsAttach_ = false;
    c.shapeDirty_ = false;
}

void PhysicsWorld::DetachCollider(Collider& c) {
    b2Body* body = c.attached_ ? c.attached_->body_ : c.staticBody_;
    if (body) {
        for (b2Fixture* f : c.fixtures_) body->DestroyFixture(f);
    }
    c.fixtures_.clear();
    c.localParts_.clear();
    if (c.attached_) c.attached_->ApplyMass();
    if (c.staticBody_) world_.DestroyBody(c.staticBody_);
    c.staticBody_ = nullptr;
    c.attached_ = nullptr;
}

void PhysicsWorld::RefilterCollider(Collider& c) {
    for (b2Fixture* f : c.fixtures_) f->Refilter();
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::FixedStep(double dt) {
    SyncBodies();
    SyncColliders();
    CreatePendingJoints();
    Simulate(static_cast<float>(dt));
    WriteBack();
    contacts_.Collect(*this);
    contacts_.Deliver();
}

void PhysicsWorld::BeforeSceneUnload() { contacts_.Clear(); }

void PhysicsWorld::SyncBodyFromTransform(Rigidbody& rb) {
    Transform& t = rb.transform();
    const glm::vec3 p = t.Position();
    const glm::quat q = t.Rotation();
    const float angle = NearestTurn(PlaneAngle(q), rb.body_->GetAngle());
    rb.body_->SetTransform(b2Vec2(p.x, p.y), angle);
    rb.body_->SetAwake(true);
    rb.syncedRotation_ = q;
    rb.syncedAngle_ = angle;
    rb.seenVersion_ = t.WorldVersion();
    rb.frozenPosition_ = glm::vec2(p.x, p.y);
    rb.driven_ = true;
    const int depth = DepthOf(t);
    if (depth != rb.depth_) {
        rb.depth_ = depth;
        depthsDirty_ = true;
    }
}

// Game code moved these transforms since physics last wrote them: the bodies follow.
void PhysicsWorld::SyncBodies() {
    for (Rigidbody* rb : bodies_) {
        if (rb->transform().WorldVersion() != rb->seenVersion_) SyncBodyFromTransform(*rb);
    }
    if (depthsDirty_) {
        std::stable_sort(
            bodies_.begin(), bodies_.end(),
            [](const Rigidbody* a, const Rigidbody* b) { return a->depth_ < b->depth_; });
        depthsDirty_ = false;
    }
}

void PhysicsWorld::SyncColliders() {
    for (Collider* c : colliders_) {
        if (c->needsAttach_) {
            AttachCollider(*c);
            continue;
        }
        if (c->layer_ != c->gameObject()->Layer()) {
            c->layer_ = c->gameObject()->Layer();
            RefilterCollider(*c);
        }
        const unsigned version = c->transform().WorldVersion();
        if (version == c->seenVersion_ && !c->shapeDirty_) continue;
        c->seenVersion_ = version;
        c->shapeDirty_ = false;
        if (FindCarrier(*c) != c->attached_) {
            DetachCollider(*c);
            AttachCollider(*c);
            continue;
        }
        b2Body* body = c->attached_ ? c->attached_->body_ : c->staticBody_;
        if (!c->attached_) {
            const Transform& t = c->transform();
            const glm::vec3 p = t.Position();
            c->staticAngle_ = NearestTurn(PlaneAngle(t.Rotation()), c->staticAngle_);
            body->SetTransform(b2Vec2(p.x, p.y), c->staticAngle_);
        }
        const ShapeOutline outline = c->WorldOutline();
        c->zCenter_ = outline.zCenter;
        c->zHalf_ = outline.zHalf;
        std::vector<ShapePart> parts = ToBodyFrame(outline, *body);
        if (!SameParts(parts, c->localParts_)) RebuildFixtures(*c, *body, std::move(parts));
    }
}

void PhysicsWorld::CreateJoint(FixedJoint& j) {
    Rigidbody* own = j.GetComponent<Rigidbody>();
    if (!own || !own->body_) return;
    Rigidbody* other = j.connectedBody_.get();
    if ((other && !other->body_) || (!other && !j.toWorld_)) return;
    b2Body* a = own->body_;
    b2Body* b = other ? other->body_ : ground_;
    if (a == b) return;
    // Weld in the pose the transforms show now, even if game code moved them since the last step.
    for (Rigidbody* rb : {own, other}) {
        if (rb && rb->transform().WorldVersion() != rb->seenVersion_) SyncBodyFromTransform(*rb);
    }
    b2WeldJointDef def;
    def.Initialize(a, b, 0.5f * (a->GetPosition() + (other ? b->GetPosition() : a->GetPosition())));
    def.collideConnected = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&j);
    j.joint_ = world_.CreateJoint(&def);
    welds_.MarkDirty();
}

void PhysicsWorld::CreatePendingJoints() {
    if (!jointsPending_) return;
    jointsPending_ = false;
    for (FixedJoint* j : joints_) {
        if (j->joint_) continue;
        CreateJoint(*j);
        if (!j->joint_) jointsPending_ = true;
    }
}

void PhysicsWorld::ApplyFrozenAxes() {
    for (Rigidbody* rb : bodies_) {
        const int c = rb->constraints_;
        if (!(c & (kFreezePositionX | kFreezePositionY)) || rb->isKinematic_) continue;
        b2Body* b = rb->body_;
        b2Vec2 p = b->GetPosition();
        b2Vec2 v = b->GetLinearVelocity();
        if (c & kFreezePositionX) {
            p.x = rb->frozenPosition_.x;
            v.x = 0.0f;
        }
        if (c & kFreezePositionY) {
            p.y = rb->frozenPosition_.y;
            v.y = 0.0f;
        }
        b->SetTransform(p, b->GetAngle());
        b->SetLinearVelocity(v);
    }
}

void PhysicsWorld::Simulate(float dt) {
    const int n = std::max(settings_.subSteps, 1);
    const float h = dt / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        world_.Step(h, settings_.velocityIterations, settings_.positionIterations);
        if (settings_.rigidWelds) welds_.Project(joints_, h);
        ApplyFrozenAxes();
    }
    world_.ClearForces();
    for (Rigidbody* rb : bodies_) {
        if (!rb->moveQueued_) continue;
        rb->moveQueued_ = false;
        rb->body_->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    }
}

// Parents first, so that a child body's own pose wins over the one its parent's move gave it. A
// body that did not move keeps its transform, and follows its parent at the next step.
void PhysicsWorld::WriteBack() {
    for (Rigidbody* rb : bodies_) {
        b2Body* b = rb->body_;
        const bool driven = rb->driven_;
        rb->driven_ = false;
        if (!b->IsAwake() && !driven) continue;
        Transform& t = rb->transform();
        const b2Vec2 p = b->GetPosition();
        const glm::vec3 old = t.Position();
        const glm::quat q = glm::angleAxis(b->GetAngle() - rb->syncedAngle_, glm::vec3(0, 0, 1)) *
                            rb->syncedRotation_;
        t.SetPositionAndRotation(glm::vec3(p.x, p.y, old.z), q);
        rb->seenVersion_ = t.WorldVersion();
    }
    for (Collider* c : colliders_) {
        if (!c->needsAttach_) c->seenVersion_ = c->transform().WorldVersion();
    }
}

// ---------------------------------------------------------------------------------------------
// Box2D callbacks

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider* ca = ColliderOf(a);
    const Collider* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    return LayersCollide(ca->layer_, cb->layer_);
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    if (auto* j = reinterpret_cast<FixedJoint*>(joint->GetUserData().pointer)) {
        j->joint_ = nullptr;
        jointsPending_ = true;
    }
    welds_.MarkDirty();
}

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
    QueryAabb(world_, box, [&](b2Fixture* f) {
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
    QueryAabb(world_, box, [&](b2Fixture* f) {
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
