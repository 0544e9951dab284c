#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using physics_detail::ColliderOf;
using physics_detail::QueryAabb;
using physics_detail::ShapesOverlap;

std::uint64_t ContactTracker::Key(const Collider& a, const Collider& b) {
    const auto ia = static_cast<std::uint32_t>(a.GetInstanceID());
    const auto ib = static_cast<std::uint32_t>(b.GetInstanceID());
    const std::uint32_t lo = std::min(ia, ib), hi = std::max(ia, ib);
    return (static_cast<std::uint64_t>(hi) << 32) | lo;
}

void ContactTracker::RecordImpact(const Collider& a, const Collider& b,
                                  const b2Vec2& velocityOfBRelativeToA) {
    const bool flip = b.GetInstanceID() < a.GetInstanceID();
    impacts_[Key(a, b)] = flip ? -velocityOfBRelativeToA : velocityOfBRelativeToA;
}

// Its pairs are dropped without events when next met: they no longer match its epoch.
void ContactTracker::Forget(Collider& c) { ++c.contactEpoch_; }

bool ContactTracker::Current(const Pair& p) {
    return p.a && p.b && p.epochA == p.a->contactEpoch_ && p.epochB == p.b->contactEpoch_;
}

void ContactTracker::Clear() {
    pairs_.clear();
    impacts_.clear();
    events_.clear();
}

ContactTracker::Pair& ContactTracker::Touch(Collider& a, Collider& b, bool trigger) {
    const std::uint64_t key = Key(a, b);
    auto [it, inserted] = pairs_.try_emplace(key);
    Pair& p = it->second;
    Collider& lo = a.GetInstanceID() < b.GetInstanceID() ? a : b;
    Collider& hi = &lo == &a ? b : a;
    if (!inserted && !Current(p)) {
        p = Pair{};
        inserted = true;
    }
    if (inserted) {
        p.a = &lo;
        p.b = &hi;
        p.epochA = lo.contactEpoch_;
        p.epochB = hi.contactEpoch_;
        p.trigger = trigger;
        p.seen = step_ - 1;
    }
    if (p.seen != step_) {
        // First sighting in this step: decide its event now, gather its points afresh.
        Stage stage = Stage::Stay;
        if (inserted) {
            stage = Stage::Enter;
        } else if (p.trigger != trigger) {
            events_.push_back({Stage::Exit, p});
            p.trigger = trigger;
            stage = Stage::Enter;
        }
        p.seen = step_;
        p.kept = false;
        p.pointCount = 0;
        p.normal.SetZero();
        p.relativeVelocity.SetZero();
        order_.push_back({key, stage});
    }
    return p;
}

// A pair whose bodies both sleep touches as it did last step: it stays, with the points it had.
bool ContactTracker::KeepResting(const Collider& a, const Collider& b, bool trigger) {
    const std::uint64_t key = Key(a, b);
    auto it = pairs_.find(key);
    if (it == pairs_.end()) return false;
    Pair& p = it->second;
    if (p.seen == step_) return p.kept;  // another fixture of the same pair, already kept
    if (p.seen != step_ - 1 || p.trigger != trigger || !Current(p)) return false;
    p.seen = step_;
    p.kept = true;
    order_.push_back({key, Stage::Stay});
    return true;
}

void ContactTracker::AddSolidContact(b2Contact& contact, Collider& a, Collider& b) {
    Pair& p = Touch(a, b, false);
    const bool flip = p.a.get() != &a;
    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    const int n = contact.GetManifold()->pointCount;
    p.normal = flip ? -wm.normal : wm.normal;
    for (int i = 0; i < n && p.pointCount < static_cast<int>(Collision::kMaxContacts); ++i) {
        p.points[p.pointCount] = wm.points[i];
        p.separations[p.pointCount] = wm.separations[i];
        ++p.pointCount;
    }
    if (n > 0) {
        const b2Body* ba = contact.GetFixtureA()->GetBody();
        const b2Body* bb = contact.GetFixtureB()->GetBody();
        const b2Vec2 rel = bb->GetLinearVelocityFromWorldPoint(wm.points[0]) -
                           ba->GetLinearVelocityFromWorldPoint(wm.points[0]);
        p.relativeVelocity = flip ? -rel : rel;
    }
}

// A trigger with no rigid body (a bullet moved by position) is kept out of Box2D's broad phase:
// it pairs with whatever carried collider it overlaps, asleep, kinematic or not.
void ContactTracker::FindLooseTriggerPairs(PhysicsWorld& world) {
    for (Collider* c : world.triggers_) {
        if (c->attached_ || c->fixtures_.empty()) continue;
        const b2Transform& xf = c->fixtures_.front()->GetBody()->GetTransform();
        for (b2Fixture* f : c->fixtures_) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, xf, 0);
            QueryAabb(world.world_, box, [&](b2Fixture* o) {
                Collider* oc = ColliderOf(o);
                if (!oc || !oc->attached_ || !world.LayersCollide(c->layer_, oc->layer_))
                    return true;
                if (ShapesOverlap(*f->GetShape(), xf, *o->GetShape(),
                                  o->GetBody()->GetTransform())) {
                    Touch(*c, *oc, true);
                }
                return true;
            });
        }
    }
}

namespace {

// Boxes that overlap or nearly touch: shapes closer than Box2D's overlap tolerance pass too.
bool NearBoxes(const b2AABB& a, const b2AABB& b) {
    constexpr float kSlack = b2_linearSlop;
    return a.lowerBound.x - kSlack <= b.upperBound.x && b.lowerBound.x - kSlack <= a.upperBound.x &&
           a.lowerBound.y - kSlack <= b.upperBound.y && b.lowerBound.y - kSlack <= a.upperBound.y;
}

}  // namespace

// Box2D makes no contact between two bodies that are not dynamic, and does not update one whose
// dynamic body sleeps; a trigger carried by a kinematic body still reports such an overlap. One
// query covers all of a trigger's fixtures (a pilot has several); each fixture then meets the
// candidates its own box overlaps, in the order a query of its own would have found them.
void ContactTracker::FindNonDynamicTriggerPairs(PhysicsWorld& world) {
    for (Collider* c : world.triggers_) {
        if (!c->attached_ || c->fixtures_.empty()) continue;
        const b2Body* body = c->fixtures_.front()->GetBody();
        if (body->GetType() == b2_dynamicBody) continue;
        const b2Transform& xf = body->GetTransform();
        boxes_.resize(c->fixtures_.size());
        b2AABB all;
        for (std::size_t i = 0; i < c->fixtures_.size(); ++i) {
            c->fixtures_[i]->GetShape()->ComputeAABB(&boxes_[i], xf, 0);
            if (i == 0) {
                all = boxes_[i];
            } else {
                all.Combine(boxes_[i]);
            }
        }
        candidates_.clear();
        QueryAabb(world.world_, all, [&](b2Fixture* o) {
            const b2Body* ob = o->GetBody();
            Collider* oc = ColliderOf(o);
            // Box2D updates the pair itself once a dynamic body in it is awake.
            const bool box2dSees = ob->GetType() == b2_dynamicBody && ob->IsAwake();
            if (ob == body || box2dSees || !oc || oc == c) return true;
            if (!world.LayersCollide(c->layer_, oc->layer_)) return true;
            candidates_.push_back(o);
            return true;
        });
        if (candidates_.empty()) continue;
        for (std::size_t i = 0; i < c->fixtures_.size(); ++i) {
            const b2Shape& shape = *c->fixtures_[i]->GetShape();
            for (b2Fixture* o : candidates_) {
                if (!NearBoxes(o->GetAABB(0), boxes_[i])) continue;
                if (ShapesOverlap(shape, xf, *o->GetShape(), o->GetBody()->GetTransform())) {
                    Touch(*c, *ColliderOf(o), true);
                }
            }
        }
    }
}

void ContactTracker::Collect(PhysicsWorld& world) {
    ++step_;
    events_.clear();
    order_.clear();
    for (b2Contact* ct = world.world_.GetContactList(); ct; ct = ct->GetNext()) {
        if (!ct->IsTouching() || !ct->IsEnabled()) continue;
        Collider* a = ColliderOf(ct->GetFixtureA());
        Collider* b = ColliderOf(ct->GetFixtureB());
        if (!a || !b) continue;
        const bool trigger = ct->GetFixtureA()->IsSensor() || ct->GetFixtureB()->IsSensor();
        const bool resting =
            !ct->GetFixtureA()->GetBody()->IsAwake() && !ct->GetFixtureB()->GetBody()->IsAwake();
        if (resting && KeepResting(*a, *b, trigger)) continue;
        if (trigger) {
            Touch(*a, *b, true);
        } else {
            AddSolidContact(*ct, *a, *b);
        }
    }
    FindLooseTriggerPairs(world);
    FindNonDynamicTriggerPairs(world);

    for (const auto& [key, stage] : order_) {
        Pair& p = pairs_.at(key);
        if (stage == Stage::Enter) {
            if (auto it = impacts_.find(key); it != impacts_.end()) p.relativeVelocity = it->second;
        }
        events_.push_back({stage, p});
    }
    // Pairs not seen this step have parted; ordered by key so the order never depends on hashing.
    std::vector<std::uint64_t> gone;
    std::erase_if(pairs_, [](const auto& entry) { return !Current(entry.second); });
    for (const auto& [key, p] : pairs_) {
        if (p.seen != step_) gone.push_back(key);
    }
    std::sort(gone.begin(), gone.end());
    for (std::uint64_t key : gone) {
        Pair& p = pairs_.at(key);
        p.pointCount = 0;
        events_.push_back({Stage::Exit, p});
        pairs_.erase(key);
    }
    impacts_.clear();
}

void ContactTracker::Deliver() {
    // Handlers may add, remove or destroy anything; the queue is ours alone.
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& e : events) {
        if (!e.pair.a || !e.pair.b) continue;
        DeliverToSide(e, *e.pair.a, *e.pair.b, true);
        if (!e.pair.a || !e.pair.b) continue;
        DeliverToSide(e, *e.pair.b, *e.pair.a, false);
    }
}

namespace {

bool Takes(const Component& c, bool trigger) {
    return trigger ? c.TakesTriggerEvents() : c.TakesCollisionEvents();
}

bool AnyTakes(const GameObject* go, bool trigger) {
    if (!go) return false;
    for (const auto& c : go->Components()) {
        if (Takes(*c, trigger)) return true;
    }
    return false;
}

}  // namespace

void ContactTracker::DeliverToSide(const Event& e, Collider& self, Collider& other, bool selfIsA) {
    // The collider's object, then its rigid body's if that is another one; only components whose
    // class handles the kind of event are called (a hull's plain balls cost nothing).
    const Pair& p = e.pair;
    GameObject* own = self.gameObject();
    GameObject* carrier = self.attached_ ? self.attached_->gameObject() : nullptr;
    if (carrier == own) carrier = nullptr;
    if (!AnyTakes(own, p.trigger) && !AnyTakes(carrier, p.trigger)) return;
    // Handlers may add or destroy anything: the lists are read afresh at each step and a
    // destroyed object ends its walk.
    std::array<Ref<GameObject>, 2> receivers{Ref<GameObject>(own), Ref<GameObject>(carrier)};
    Ref<Collider> otherRef(&other);
    auto toEach = [&](auto call) {
        for (Ref<GameObject>& receiver : receivers) {
            for (std::size_t i = 0; receiver && otherRef && i < receiver->Components().size();
                 ++i) {
                Component& c = *receiver->Components()[i];
                if (Takes(c, p.trigger)) call(c);
            }
        }
    };
    if (p.trigger) {
        switch (e.stage) {
            case Stage::Enter: toEach([&](Component& t) { t.OnTriggerEnter(other); }); break;
            case Stage::Stay: toEach([&](Component& t) { t.OnTriggerStay(other); }); break;
            case Stage::Exit: toEach([&](Component& t) { t.OnTriggerExit(other); }); break;
        }
        return;
    }
    // Built only for solid contacts: a trigger's handlers see no points.
    Collision collision;
    collision.collider = &other;
    collision.gameObject = other.gameObject();
    collision.rigidbody = other.attached_;
    collision.thisCollider = &self;
    const b2Vec2 rel = selfIsA ? p.relativeVelocity : -p.relativeVelocity;
    collision.relativeVelocity = glm::vec3(rel.x, rel.y, 0.0f);
    const b2Vec2 n = selfIsA ? -p.normal : p.normal;  // from the other towards this one
    for (int i = 0; i < p.pointCount; ++i) {
        collision.AddContact({glm::vec3(p.points[i].x, p.points[i].y, 0.0f),
                              glm::vec3(n.x, n.y, 0.0f), p.separations[i]});
    }
    switch (e.stage) {
        case Stage::Enter: toEach([&](Component& t) { t.OnCollisionEnter(collision); }); break;
        case Stage::Stay: toEach([&](Component& t) { t.OnCollisionStay(collision); }); break;
        case Stage::Exit: toEach([&](Component& t) { t.OnCollisionExit(collision); }); break;
    }
}

}  // namespace engine
