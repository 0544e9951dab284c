#pragma once

// Conversions between the game's 3D vectors and the plane z = 0 the physics runs in, and small
// Box2D helpers shared by the physics module.

#include <cmath>

#include <box2d/box2d.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Collider;
}

namespace engine::physics_detail {

/// The collider a fixture was made for (every fixture of ours has one; the world anchor has none).
inline Collider* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

/// Runs `fn(fixture)` for every fixture whose box overlaps `box`; `fn` returns false to stop.
template <class F>
void QueryAabb(b2World& world, const b2AABB& box, F fn) {
    struct Query : b2QueryCallback {
        explicit Query(F& f) : fn(f) {}
        bool ReportFixture(b2Fixture* fixture) override { return fn(fixture); }
        F& fn;
    } query(fn);
    world.QueryAABB(&query, box);
}

/// Whether two shapes overlap; two circles (balls and bullets, nearly every test) skip the general
/// distance search.
inline bool ShapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b,
                          const b2Transform& xfB) {
    if (a.GetType() == b2Shape::e_circle && b.GetType() == b2Shape::e_circle) {
        const auto& ca = static_cast<const b2CircleShape&>(a);
        const auto& cb = static_cast<const b2CircleShape&>(b);
        const float reach = ca.m_radius + cb.m_radius + 10.0f * b2_epsilon;  // as b2TestOverlap
        return b2DistanceSquared(b2Mul(xfA, ca.m_p), b2Mul(xfB, cb.m_p)) < reach * reach;
    }
    return b2TestOverlap(&a, 0, &b, 0, xfA, xfB);
}

inline b2Vec2 ToB2(const glm::vec3& v) { return b2Vec2(v.x, v.y); }
inline b2Vec2 ToB2(const glm::vec2& v) { return b2Vec2(v.x, v.y); }
inline glm::vec3 ToVec3(const b2Vec2& v, float z = 0.0f) { return glm::vec3(v.x, v.y, z); }

/// The angle about z (radians) that a rotation gives the object's right axis in the plane; the up
/// axis stands in when the right axis points along z.
inline float PlaneAngle(const glm::quat& q) {
    const glm::vec3 right = q * glm::vec3(1.0f, 0.0f, 0.0f);
    if (right.x * right.x + right.y * right.y > 0.01f) return std::atan2(right.y, right.x);
    const glm::vec3 up = q * glm::vec3(0.0f, 1.0f, 0.0f);
    return std::atan2(-up.x, up.y);
}

/// `angle` shifted by whole turns to lie within half a turn of `near`.
inline float NearestTurn(float angle, float near) {
    const float turn = 2.0f * b2_pi;
    while (angle - near > b2_pi) angle -= turn;
    while (angle - near < -b2_pi) angle += turn;
    return angle;
}

}  // namespace engine::physics_detail
