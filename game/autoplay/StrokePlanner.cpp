/*
 * Turns points to reach into polylines on the plane z = 0. Through and Reach drop z, settle where
 * the stroke starts and how it runs, then hand it to Extend, which lengthens it along its end
 * direction. Continue takes a finished stroke and derives a separate two-point stroke ahead of it.
 * Nothing is kept between calls.
 */
#include "game/autoplay/StrokePlanner.h"

#include <limits>

namespace Velkor {

namespace {

glm::vec3 Flat(glm::vec3 p) { return {p.x, p.y, 0.0f}; }

// The direction of the stroke's last segment, or +x for a single point.
glm::vec3 EndDirection(const StrokePlanner::Stroke& stroke) {
    // Walks back from the end past points within 1e-4 of it, since normalizing a zero-length
    // difference would give NaN. A repeated last point thus still yields the direction in which
    // the stroke arrived.
    for (size_t i = stroke.size(); i-- > 1;) {
        const glm::vec3 d = stroke.back() - stroke[i - 1];
        if (glm::length(d) > 1e-4f) return glm::normalize(d);
    }
    return {1.0f, 0.0f, 0.0f};
}

}  // namespace

float StrokePlanner::Length(const Stroke& stroke) {
    float length = 0.0f;
    for (size_t i = 1; i < stroke.size(); ++i) length += glm::distance(stroke[i - 1], stroke[i]);
    return length;
}

// Greedy: goes to the closest point left each time, the earlier one on a tie. `start` must be a
// valid index, so `points` can't be empty.
std::vector<glm::vec3> StrokePlanner::NearestNeighbourTour(const std::vector<glm::vec3>& points,
                                                           size_t start) {
    std::vector<glm::vec3> left = points;
    std::vector<glm::vec3> tour{left[start]};
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(start));
    while (!left.empty()) {
        size_t nearest = 0;
        for (size_t i = 1; i < left.size(); ++i) {
            if (glm::distance(tour.back(), left[i]) < glm::distance(tour.back(), left[nearest]))
                nearest = i;
        }
        tour.push_back(left[nearest]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(nearest));
    }
    return tour;
}

void StrokePlanner::Extend(Stroke& stroke, float overshoot) {
    if (stroke.empty()) return;
    stroke.push_back(stroke.back() + EndDirection(stroke) * overshoot);
}

StrokePlanner::Stroke StrokePlanner::Through(const std::vector<glm::vec3>& points,
                                             float overshoot) {
    std::vector<glm::vec3> flat;
    for (glm::vec3 p : points) flat.push_back(Flat(p));
    Stroke best;
    float bestLength = std::numeric_limits<float>::max();
    for (size_t start = 0; start < flat.size(); ++start) {
        Stroke tour = NearestNeighbourTour(flat, start);
        // Points at x = 1, 0, 3 give tours of length 4, 3 and 3. The strict comparison keeps the
        // second, 0, 1, 3, and an overshoot of 0.5 then ends it at 3.5.
        if (const float length = Length(tour); length < bestLength) {
            bestLength = length;
            best = std::move(tour);
        }
    }
    Extend(best, overshoot);
    return best;
}

StrokePlanner::Stroke StrokePlanner::Reach(const std::vector<glm::vec3>& hull, glm::vec3 target,
                                           float overshoot) {
    target = Flat(target);
    // Without a hull point to start from, the stroke is the target and an overshoot toward +x.
    if (hull.empty()) return Through({target}, overshoot);
    glm::vec3 from = Flat(hull.front());
    for (glm::vec3 p : hull) {
        if (glm::distance(Flat(p), target) < glm::distance(from, target)) from = Flat(p);
    }
    Stroke stroke{from, target};
    Extend(stroke, overshoot);
    return stroke;
}

StrokePlanner::Stroke StrokePlanner::Continue(const Stroke& after, float gap, float length) {
    if (after.empty()) return {};
    const glm::vec3 direction = EndDirection(after);
    const glm::vec3 start = after.back() + direction * gap;
    return {start, start + direction * length};
}

}  // namespace Velkor
