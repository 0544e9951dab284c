/*
 * Samples the object's position once per late update: expired points go first, then the current
 * position is appended if it is far enough away, which keeps points_ ordered from oldest to
 * newest.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    const float now = Time::Seconds();
    // This runs before the emitting check, so a trail that has stopped emitting still fades out.
    std::erase_if(points_,
                  [this, now](const Point& p) { return time <= 0.0f || now - p.time > time; });
    if (!emitting || time <= 0.0f) return;
    const glm::vec3 here = transform().Position();
    // The empty test has to come first, because back() needs an element.
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back({here, now});
    }
}

glm::vec3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return glm::vec3(0.0f);
    return points_[static_cast<size_t>(index)].position;
}

std::vector<glm::vec3> TrailRenderer::GetPositions() const {
    std::vector<glm::vec3> out;
    out.reserve(points_.size());
    for (const Point& p : points_) out.push_back(p.position);
    return out;
}

}  // namespace engine
