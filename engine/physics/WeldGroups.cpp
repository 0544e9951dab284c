#include "engine/physics/WeldGroups.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

struct Edge {
    int other;
    b2Transform offset;  // pose of `other` in this body's frame, as welded
};

// Pose of B in A's frame for a weld joint from A to B.
b2Transform WeldOffset(const b2WeldJoint& j) {
    const b2Rot rot(j.GetReferenceAngle());
    const b2Vec2 p = j.GetLocalAnchorA() - b2Mul(rot, j.GetLocalAnchorB());
    return b2Transform(p, rot);
}

b2Transform Inverse(const b2Transform& t) {
    const b2Rot inv(-t.q.GetAngle());
    return b2Transform(-b2Mul(inv, t.p), inv);
}

constexpr float kVelocityTolerance2 = 1e-6f;
constexpr float kAngularTolerance = 1e-3f;

Rigidbody* RigidbodyOf(b2Body* b) { return reinterpret_cast<Rigidbody*>(b->GetUserData().pointer); }

}  // namespace

void WeldGroups::Project(const std::vector<FixedJoint*>& joints, float h) {
    if (dirty_) Rebuild(joints);
    for (Group& g : groups_) ProjectGroup(g, h);
}

bool WeldGroups::RigidMotionResting(const Group& g, const b2Vec2& v, const b2Vec2& center,
                                    float omega) {
    if (std::fabs(omega) > b2_angularSleepTolerance) return false;
    float reach = 0.0f;
    for (const Member& m : g.members) {
        reach = std::max(reach, (m.body->GetWorldCenter() - center).Length());
    }
    const float speed = v.Length() + std::fabs(omega) * reach;
    return speed < b2_linearSleepTolerance;
}

// Kinematic members and bodies game code moves keep their group awake.
bool WeldGroups::HasLeader(const Group& g) {
    for (const Member& m : g.members) {
        const Rigidbody* rb = RigidbodyOf(m.body);
        if (m.body->GetType() != b2_dynamicBody || (rb && rb->driven_)) return true;
    }
    return false;
}

// Groups are the connected sets of bodies under welds; each body's rest pose comes from walking
// the welds outward from the first body.
void WeldGroups::Rebuild(const std::vector<FixedJoint*>& joints) {
    dirty_ = false;
    groups_.clear();
    std::unordered_map<b2Body*, int> index;
    std::vector<b2Body*> bodies;
    std::vector<std::vector<Edge>> edges;
    struct Anchor {
        b2Body* body;
        b2Transform offset;  // pose of the still body in the moving body's frame
    };
    std::vector<std::vector<Anchor>> anchors;
    auto indexOf = [&](b2Body* b) {
        auto [it, inserted] = index.try_emplace(b, static_cast<int>(bodies.size()));
        if (inserted) {
            bodies.push_back(b);
            edges.emplace_back();
        }
        return it->second;
    };
    for (const FixedJoint* fj : joints) {
        if (!fj->IsWelded()) continue;
        auto* j = static_cast<b2WeldJoint*>(fj->joint_);
        b2Body* a = j->GetBodyA();
        b2Body* b = j->GetBodyB();
        const bool staticA = a->GetType() == b2_staticBody;
        const bool staticB = b->GetType() == b2_staticBody;
        const b2Transform offset = WeldOffset(*j);
        if (staticA && staticB) continue;
        if (staticA || staticB) {
            // A weld to the world: the still body joins that group as a fixed leader.
            const int moving = indexOf(staticA ? b : a);
            anchors.resize(bodies.size());
            anchors[moving].push_back({staticA ? a : b, staticA ? Inverse(offset) : offset});
            continue;
        }
        const int ia = indexOf(a), ib = indexOf(b);
        edges[ia].push_back({ib, offset});
        edges[ib].push_back({ia, Inverse(offset)});
    }
    anchors.resize(bodies.size());
    std::vector<bool> placed(bodies.size(), false);
    for (size_t root = 0; root < bodies.size(); ++root) {
        if (placed[root]) continue;
        Group g;
        std::vector<std::pair<int, b2Transform>> stack{
            {static_cast<int>(root), b2Transform(b2Vec2(0, 0), b2Rot(0))}};
        placed[root] = true;
        while (!stack.empty()) {
            auto [i, pose] = stack.back();
            stack.pop_back();
            g.members.push_back({bodies[i], pose});
            for (const Anchor& anchor : anchors[i]) {
                g.members.push_back({anchor.body, b2Mul(pose, anchor.offset)});
            }
            for (const Edge& e : edges[i]) {
                if (placed[e.other]) continue;
                placed[e.other] = true;
                stack.push_back({e.other, b2Mul(pose, e.offset)});
            }
        }
        if (g.members.size() > 1) groups_.push_back(std::move(g));
    }
}

void WeldGroups::ProjectGroup(Group& g, float h) {
    bool awake = false;
    for (const Member& m : g.members) awake = awake || m.body->IsAwake();
    if (!awake) return;

    // Best rigid placement of the rest shape, weighted: kinematic and just-moved bodies lead.
    constexpr float kLead = 1e6f;
    constexpr float kArm = 0.5f;  // how much each body's own angle counts, as a lever length
    // A body game code moved this step counts where it was put, not where the solver took it.
    double W = 0.0;
    b2Vec2 cr(0, 0), cx(0, 0);
    const size_t n = g.members.size();
    std::vector<float> w(n), angles(n);
    std::vector<b2Vec2> at(n);
    for (size_t i = 0; i < n; ++i) {
        b2Body* b = g.members[i].body;
        const Rigidbody* rb = RigidbodyOf(b);
        float wi = b->GetType() == b2_dynamicBody ? std::max(b->GetMass(), 1e-6f) : kLead;
        at[i] = b->GetPosition();
        angles[i] = b->GetAngle();
        if (rb && rb->driven_ && b->GetType() == b2_dynamicBody) {
            wi = kLead;
            at[i] = b2Vec2(rb->frozenPosition_.x, rb->frozenPosition_.y);
            angles[i] = rb->syncedAngle_;
        }
        w[i] = wi;
        W += wi;
        cr += wi * g.members[i].rest.p;
        cx += wi * at[i];
    }
    const float invW = static_cast<float>(1.0 / W);
    cr *= invW;
    cx *= invW;
    float s = 0.0f, c = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const Member& m = g.members[i];
        const b2Vec2 r = m.rest.p - cr;
        const b2Vec2 x = at[i] - cx;
        c += w[i] * b2Dot(r, x);
        s += w[i] * b2Cross(r, x);
        const float da = angles[i] - m.rest.q.GetAngle();
        c += w[i] * kArm * kArm * std::cos(da);
        s += w[i] * kArm * kArm * std::sin(da);
    }
    const b2Rot rot(std::atan2(s, c));
    const b2Vec2 shift = cx - b2Mul(rot, cr);
    const float angle = rot.GetAngle();

    for (Member& m : g.members) {
        if (m.body->GetType() != b2_dynamicBody) continue;
        const b2Vec2 p = b2Mul(rot, m.rest.p) + shift;
        float a = angle + m.rest.q.GetAngle();
        const float turn = 2.0f * b2_pi;
        a += turn * std::round((m.body->GetAngle() - a) / turn);
        m.body->SetTransform(p, a);
    }

    // Velocities: the rigid motion with the group's momentum, or the leader's motion. A group at
    // rest is left alone, since every velocity write restarts Box2D's sleep timer.
    const b2Body* leader = nullptr;
    for (const Member& m : g.members) {
        if (m.body->GetType() != b2_dynamicBody) leader = m.body;
    }
    b2Vec2 V(0, 0), X(0, 0);
    float omega = 0.0f;
    if (leader) {
        V = leader->GetLinearVelocity();
        X = leader->GetWorldCenter();
        omega = leader->GetAngularVelocity();
    } else {
        float M = 0.0f;
        for (const Member& m : g.members) {
            M += m.body->GetMass();
            X += m.body->GetMass() * m.body->GetWorldCenter();
            V += m.body->GetMass() * m.body->GetLinearVelocity();
        }
        if (M <= 0.0f) return;
        X *= 1.0f / M;
        V *= 1.0f / M;
        float L = 0.0f, I = 0.0f;
        for (const Member& m : g.members) {
            const b2Body* b = m.body;
            const b2Vec2 lc = b->GetLocalCenter();
            const float central = b->GetInertia() - b->GetMass() * b2Dot(lc, lc);
            const b2Vec2 r = b->GetWorldCenter() - X;
            L += b->GetMass() * b2Cross(r, b->GetLinearVelocity()) +
                 central * b->GetAngularVelocity();
            I += b->GetMass() * b2Dot(r, r) + central;
        }
        if (I > 0.0f) omega = L / I;
    }
    if (!leader && RigidMotionResting(g, V, X, omega)) {
        // Box2D's own sleep test sees the solver's jitter before this projection removes it, so
        // a welded group that has rested for Box2D's sleep time is put to sleep here. Velocities
        // are not written meanwhile: every write would restart the sleep timers.
        g.restTime += h;
        if (g.restTime >= b2_timeToSleep && !HasLeader(g)) {
            for (Member& m : g.members) m.body->SetAwake(false);
        }
        return;
    }
    g.restTime = 0.0f;
    for (Member& m : g.members) {
        if (m.body->GetType() != b2_dynamicBody) continue;
        // Only real corrections are written: Box2D restarts a body's sleep timer on every set.
        const b2Vec2 r = m.body->GetWorldCenter() - X;
        const b2Vec2 v = V + b2Cross(omega, r);
        if ((v - m.body->GetLinearVelocity()).LengthSquared() > kVelocityTolerance2) {
            m.body->SetLinearVelocity(v);
        }
        if (std::fabs(omega - m.body->GetAngularVelocity()) > kAngularTolerance) {
            m.body->SetAngularVelocity(omega);
        }
    }
}

}  // namespace engine
