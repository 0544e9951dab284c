#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/path/CubicBezier.h"

namespace engine {

/// A path of cubic bezier segments, walked by distance. Lengths are measured once, when a
/// segment is added; reading a point costs a binary search and a few evaluations.
class BezierPath {
public:
    BezierPath() = default;
    /// A path through `points` = anchor, handle, handle, anchor, handle, handle, anchor, ...
    /// (3n + 1 points for n segments, each segment starting where the previous one ends).
    /// Trailing points that do not make a whole segment are ignored.
    static BezierPath FromControlPoints(const std::vector<glm::vec3>& points);

    /// Appends a segment; it need not start where the previous one ended (the path then jumps).
    void AddSegment(const CubicBezier& segment);
    /// The segments in walking order; valid until the next AddSegment.
    const std::vector<CubicBezier>& Segments() const { return segments_; }
    bool Empty() const { return segments_.empty(); }

    /// Total arc length of all segments.
    float Length() const;
    /// The point `distance` along the path. Distances wrap: past the end they start again at
    /// the beginning (Length() itself reads as the start), negative ones count back from the end.
    /// An empty path gives the origin.
    glm::vec3 PointAtDistance(float distance) const;
    /// The unit direction of travel at `distance` (wrapping as PointAtDistance); where the
    /// curve stands still (a handle on its anchor) the direction of the nearby curve is used.
    /// Zero for an empty or zero-length path.
    glm::vec3 TangentAtDistance(float distance) const;

private:
    // Every segment is cut into this many spans of equal parameter; each span's length is
    // measured, so finding a distance is a search plus a short Newton solve inside one span.
    static constexpr int kSpansPerSegment = 16;

    struct Location {
        int segment;
        float t;
    };
    Location Locate(float distance) const;
    float Wrap(float distance) const;

    std::vector<CubicBezier> segments_;
    std::vector<float> cumulative_;  // path length at the end of each span, all segments in order
};

}  // namespace engine
