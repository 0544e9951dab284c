/*
 * Builds the capsule's outline in the plane from its scaled radius and its axis in world space.
 * The setters store a value and call ShapeChanged, while BuildOutline works everything out afresh
 * from the current transform.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void CapsuleCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

void CapsuleCollider::BuildOutline(ShapeOutline& out) const {
    const int a = std::clamp(direction_, 0, 2);
    const glm::vec3 s = glm::abs(transform().LossyScale());
    const float axisScale = s[a];
    // The caps stay round under uneven scaling, so the larger of the two sideways scales is used
    // for both.
    const float radiusScale = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    const float r = radius_ * radiusScale;
    // Half the distance between the cap centres. Height 2 and radius 0.5 at scale 1 give 0.5; a
    // height of two radii or less gives 0, a plain ball.
    const float halfSegment = std::max(0.5f * height_ * axisScale - r, 0.0f);
    glm::vec3 localAxis(0.0f);
    localAxis[a] = 1.0f;
    const glm::vec3 c = transform().TransformPoint(Center());
    const glm::vec3 axis = transform().TransformDirection(localAxis);
    const glm::vec3 p1 = c + axis * halfSegment;
    const glm::vec3 p2 = c - axis * halfSegment;
    out.zCenter = c.z;
    out.zHalf = r + std::fabs(axis.z) * halfSegment;

    const b2Vec2 e1(p1.x, p1.y), e2(p2.x, p2.y);
    ShapePart cap;
    cap.circle = true;
    cap.radius = r;
    if ((e1 - e2).Length() < 0.01f) {
        cap.center = b2Vec2(c.x, c.y);
        out.parts.push_back(cap);
        return;
    }
    cap.center = e1;
    out.parts.push_back(cap);
    cap.center = e2;
    out.parts.push_back(cap);
    if (r < 0.005f) return;  // too thin for a box between the caps (and for Box2D's polygons)
    b2Vec2 u = e1 - e2;
    u.Normalize();
    // Sideways offset of length r to the left of u, which makes the four vertices below run
    // counter-clockwise.
    const b2Vec2 n(-u.y * r, u.x * r);
    ShapePart body;
    body.circle = false;
    body.count = 4;
    body.vertices[0] = e2 - n;
    body.vertices[1] = e1 - n;
    body.vertices[2] = e1 + n;
    body.vertices[3] = e2 + n;
    out.parts.push_back(body);
}

}  // namespace engine
