#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace engine::ui::sdf {

// Signed distances of simple shapes (negative inside), for drawing anti-aliased sprites in code.

inline float Circle(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }

/// A box of half size `half` round `c`, its corners rounded by `radius`.
inline float Box(glm::vec2 p, glm::vec2 c, glm::vec2 half, float radius = 0.0f) {
    const glm::vec2 q = glm::abs(p - c) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

/// A stroke from `a` to `b` with round ends.
inline float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - halfWidth;
}

}  // namespace engine::ui::sdf
