#pragma once

#include <glm/glm.hpp>

namespace engine {

/// One cubic bezier segment: from `p0` to `p3`, pulled towards the handles `p1` and `p2`.
struct CubicBezier {
    glm::vec3 p0{0.0f};
    glm::vec3 p1{0.0f};
    glm::vec3 p2{0.0f};
    glm::vec3 p3{0.0f};

    /// The point at parameter t (0 at p0, 1 at p3; t is not clamped).
    glm::vec3 Point(float t) const;
    /// The derivative dB/dt at t (its length is the speed along the curve).
    glm::vec3 Derivative(float t) const;
    /// Arc length between parameters t0 and t1 (t0 <= t1), by Gauss-Legendre quadrature.
    float Length(float t0, float t1) const;
};

}  // namespace engine
