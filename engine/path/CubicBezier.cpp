#include "engine/path/CubicBezier.h"

#include <array>

namespace engine {

namespace {
// Five-point Gauss-Legendre nodes and weights on [-1, 1]: exact for polynomials up to degree 9,
// and the speed of a cubic is smooth enough that short spans come out to float precision.
constexpr std::array<double, 5> kNodes = {0.0, -0.5384693101056831, 0.5384693101056831,
                                          -0.9061798459386640, 0.9061798459386640};
constexpr std::array<double, 5> kWeights = {0.5688888888888889, 0.4786286704993665,
                                            0.4786286704993665, 0.2369268850561891,
                                            0.2369268850561891};
}  // namespace

glm::vec3 CubicBezier::Point(float t) const {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

glm::vec3 CubicBezier::Derivative(float t) const {
    const float u = 1.0f - t;
    return 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
}

float CubicBezier::Length(float t0, float t1) const {
    const double half = 0.5 * (static_cast<double>(t1) - t0);
    const double mid = 0.5 * (static_cast<double>(t1) + t0);
    double sum = 0.0;
    for (std::size_t i = 0; i < kNodes.size(); ++i) {
        const auto t = static_cast<float>(mid + half * kNodes[i]);
        sum += kWeights[i] * static_cast<double>(glm::length(Derivative(t)));
    }
    return static_cast<float>(sum * half);
}

}  // namespace engine
