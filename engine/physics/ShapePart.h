#pragma once

#include <array>
#include <vector>

#include <box2d/box2d.h>

namespace engine {

/// One convex piece of a collider's outline in the plane: a circle, or a polygon of up to eight
/// vertices. A collider is one or more pieces plus the depth it covers along z.
struct ShapePart {
    bool circle = true;
    b2Vec2 center{0.0f, 0.0f};
    float radius = 0.0f;
    std::array<b2Vec2, b2_maxPolygonVertices> vertices{};
    int count = 0;
};

/// The outline of a collider in world space.
struct ShapeOutline {
    std::vector<ShapePart> parts;
    float zCenter = 0.0f;
    float zHalf = 0.0f;
};

}  // namespace engine
