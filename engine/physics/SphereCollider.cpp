/*
 * Describes a ball to the physics as one world-space circle plus the depth it covers along z.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void SphereCollider::BuildOutline(ShapeOutline& out) const {
    const glm::vec3 c = transform().TransformPoint(Center());
    // Absolute values keep mirrored scales from counting as small: radius 0.5 at scale (2, -3, 1)
    // gives 1.5.
    const glm::vec3 s = glm::abs(transform().LossyScale());
    const float r = radius_ * std::max({s.x, s.y, s.z});
    ShapePart part;
    part.circle = true;
    part.center = b2Vec2(c.x, c.y);
    part.radius = r;
    out.parts.push_back(part);
    out.zCenter = c.z;
    out.zHalf = r;
}

}  // namespace engine
