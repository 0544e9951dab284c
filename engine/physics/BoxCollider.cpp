/*
 * Flattens a box onto the z = 0 plane as one convex piece plus a depth range. BuildOutline passes
 * the object's matrix to Shadow, which transforms the eight corners, has Hull find the outline of
 * their x and y, and falls back to a circle when that outline has almost no area.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {

// Twice the signed area of the triangle o, a, b, positive for a left turn. For (0,0), (1,0), (0,1)
// it is 1.
float Cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull (counter-clockwise) of up to eight points; fewer than three points when flat.
int Hull(std::array<b2Vec2, 8> pts, std::array<b2Vec2, b2_maxPolygonVertices>& out) {
    std::sort(pts.begin(), pts.end(), [](const b2Vec2& a, const b2Vec2& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    std::array<b2Vec2, 17> h{};
    int k = 0;
    // Lower chain, left to right over the sorted points: a point that does not make a clear left
    // turn is popped, which also removes duplicates.
    for (int i = 0; i < 8; ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], pts[i]) <= 1e-7f) --k;
        h[k++] = pts[i];
    }
    // Upper chain, right to left; t keeps it from popping the finished lower chain.
    for (int i = 6, t = k + 1; i >= 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], pts[i]) <= 1e-7f) --k;
        h[k++] = pts[i];
    }
    // The first point was pushed again at the end, so it is not counted.
    const int count = std::min(k - 1, static_cast<int>(b2_maxPolygonVertices));
    for (int i = 0; i < count; ++i) out[i] = h[i];
    return count;
}

}  // namespace

void BoxCollider::SetSize(const glm::vec3& s) {
    size_ = s;
    ShapeChanged();
}

// The shadow of a box on the plane is the hull of its eight projected corners.
void BoxCollider::Shadow(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& half,
                         ShapeOutline& out) {
    std::array<b2Vec2, 8> pts{};
    float zMin = 1e30f, zMax = -1e30f;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks a sign: i = 5 gives +x, -y, +z.
        const glm::vec3 corner =
            center +
            glm::vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        const glm::vec3 w = glm::vec3(toWorld * glm::vec4(corner, 1.0f));
        pts[i] = b2Vec2(w.x, w.y);
        zMin = std::min(zMin, w.z);
        zMax = std::max(zMax, w.z);
    }
    ShapePart part;
    part.circle = false;
    part.count = Hull(pts, part.vertices);
    b2Vec2 mid(0.0f, 0.0f);
    for (const b2Vec2& p : pts) mid += 0.125f * p;
    // The cross products add up to twice the polygon's area, so the limit below applies to the
    // doubled value.
    float area = 0.0f;
    for (int i = 0; i < part.count; ++i)
        area += b2Cross(part.vertices[i], part.vertices[(i + 1) % part.count]);
    if (part.count < 3 || std::fabs(area) < 1e-5f) {
        // A flat box (zero size on a plane axis): keep a small circle so it still exists.
        float extent = 0.0f;
        for (const b2Vec2& p : pts) extent = std::max(extent, (p - mid).Length());
        part = ShapePart{};
        part.circle = true;
        part.center = mid;
        part.radius = std::max(extent, 0.01f);
    }
    out.parts.push_back(part);
    out.zCenter = 0.5f * (zMin + zMax);
    out.zHalf = 0.5f * (zMax - zMin);
}

void BoxCollider::BuildOutline(ShapeOutline& out) const {
    Shadow(transform().LocalToWorldMatrix(), Center(), 0.5f * size_, out);
}

}  // namespace engine
