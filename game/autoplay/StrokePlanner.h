#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace Velkor {

/// Plans the strokes of a hull on the drawing surface (the plane z = 0): one stroke that passes
/// through every point to reach, in the order that makes it shortest, and the short stroke after
/// it that raises the draw event on which the zones of its balls are tested.
class StrokePlanner {
public:
    using Stroke = std::vector<glm::vec3>;

    /// A stroke through every one of `points`, shortest of the nearest-neighbour tours from each
    /// start, carried `overshoot` past its last point (balls sit on every sixth resampled point,
    /// so the end of a stroke may have none). Empty when `points` is.
    static Stroke Through(const std::vector<glm::vec3>& points, float overshoot);
    /// A stroke from the one of `hull` nearest to `target` to `target` and `overshoot` past it.
    static Stroke Reach(const std::vector<glm::vec3>& hull, glm::vec3 target, float overshoot);
    /// A stroke of length `length` going on from the end of `after` in its direction, starting
    /// `gap` past that end: just off the last ball, and near enough to weld to it.
    static Stroke Continue(const Stroke& after, float gap, float length);
    /// Length of the polyline.
    static float Length(const Stroke& stroke);

private:
    static std::vector<glm::vec3> NearestNeighbourTour(const std::vector<glm::vec3>& points,
                                                       size_t start);
    static void Extend(Stroke& stroke, float overshoot);
};

}  // namespace Velkor
