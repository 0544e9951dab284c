/*
 * Maps a distance along a chain of cubic segments to a point or a direction. AddSegment keeps
 * segments_ and cumulative_ in step, with kSpansPerSegment running totals for each segment, and
 * Locate relies on that to turn a distance into a segment and a parameter. Locate indexes both
 * lists without checking for an empty path, so its callers must do that first.
 */
#include "engine/path/BezierPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

BezierPath BezierPath::FromControlPoints(const std::vector<glm::vec3>& points) {
    BezierPath path;
    // Steps by three because neighbours share an anchor: seven points give segments 0-3 and 3-6.
    // Adding to i, rather than subtracting from the unsigned size, keeps a list of fewer than
    // three points from wrapping round.
    for (std::size_t i = 0; i + 3 < points.size(); i += 3) {
        path.AddSegment({points[i], points[i + 1], points[i + 2], points[i + 3]});
    }
    return path;
}

void BezierPath::AddSegment(const CubicBezier& segment) {
    segments_.push_back(segment);
    float total = Length();
    for (int span = 0; span < kSpansPerSegment; ++span) {
        const float t0 = static_cast<float>(span) / kSpansPerSegment;
        const float t1 = static_cast<float>(span + 1) / kSpansPerSegment;
        total += segment.Length(t0, t1);
        cumulative_.push_back(total);
    }
}

float BezierPath::Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }

float BezierPath::Wrap(float distance) const {
    const float length = Length();
    // Written as a negation so that a NaN length is caught too. With length 10, a distance of -3
    // stays -3 after fmod and wraps to 7.
    if (!(length > 0.0f) || !std::isfinite(distance)) return 0.0f;
    float wrapped = std::fmod(distance, length);
    if (wrapped < 0.0f) wrapped += length;
    return wrapped >= length ? 0.0f : wrapped;  // fmod of a tiny negative can round up to length
}

BezierPath::Location BezierPath::Locate(float distance) const {
    const float d = Wrap(distance);
    // First span whose end lies beyond d.
    const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    // On a zero-length path no span ends beyond d, so the index is held to the last one. Index 35
    // means segment 2, span 3.
    const auto spanIndex = static_cast<int>(
        std::min<std::ptrdiff_t>(it - cumulative_.begin(), std::ssize(cumulative_) - 1));
    const int segment = spanIndex / kSpansPerSegment;
    const int span = spanIndex % kSpansPerSegment;
    const float spanStart = spanIndex == 0 ? 0.0f : cumulative_[spanIndex - 1];
    const float spanLength = cumulative_[spanIndex] - spanStart;
    const CubicBezier& curve = segments_[segment];

    const float t0 = static_cast<float>(span) / kSpansPerSegment;
    const float t1 = static_cast<float>(span + 1) / kSpansPerSegment;
    const float target = d - spanStart;
    if (!(spanLength > 0.0f)) return {segment, t0};

    // Newton on length(t0, t) = target, started from the linear guess and kept inside the span.
    float t = t0 + (t1 - t0) * std::clamp(target / spanLength, 0.0f, 1.0f);
    // Each step divides the length error by the speed, so it stops early where the speed is too
    // close to zero to divide by.
    for (int iteration = 0; iteration < 4; ++iteration) {
        const float speed = glm::length(curve.Derivative(t));
        if (!(speed > 1e-12f)) break;
        t = std::clamp(t - (curve.Length(t0, t) - target) / speed, t0, t1);
    }
    return {segment, t};
}

glm::vec3 BezierPath::PointAtDistance(float distance) const {
    if (segments_.empty()) return glm::vec3(0.0f);
    const Location at = Locate(distance);
    return segments_[at.segment].Point(at.t);
}

glm::vec3 BezierPath::TangentAtDistance(float distance) const {
    if (segments_.empty()) return glm::vec3(0.0f);
    const Location at = Locate(distance);
    const CubicBezier& curve = segments_[at.segment];
    glm::vec3 direction = curve.Derivative(at.t);
    if (glm::length(direction) <= 1e-6f) {
        // The speed vanishes where a handle sits on its anchor: look a little either side.
        constexpr float kStep = 1e-3f;
        // At either end of the segment the clamp turns this into a one-sided difference, still
        // within the same curve.
        direction =
            curve.Point(std::min(at.t + kStep, 1.0f)) - curve.Point(std::max(at.t - kStep, 0.0f));
    }
    const float length = glm::length(direction);
    return length > 0.0f ? direction / length : glm::vec3(0.0f);
}

}  // namespace engine
