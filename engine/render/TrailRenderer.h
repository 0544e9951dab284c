#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Records the positions its moving object passes through as a polyline and draws it as a
/// camera-facing ribbon that thins and fades towards its tail. While `emitting`, a point is added
/// at the end of every frame in which the object moved at least `minVertexDistance` from the last
/// point; points older than `time` seconds are dropped (time 0 keeps none). Switched off, it
/// neither records nor draws, but keeps its points.
class TrailRenderer : public Renderer {
public:
    void LateUpdate() override;

    /// Recorded points, oldest first; valid until the next frame's late update or Clear().
    int PositionCount() const { return static_cast<int>(points_.size()); }
    glm::vec3 GetPosition(int index) const;
    std::vector<glm::vec3> GetPositions() const;
    /// Drops every recorded point.
    void Clear() { points_.clear(); }

    float time = 5.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = colors::kWhite;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};

    struct Point {
        glm::vec3 position;
        float time;  // engine time (Time::Seconds) at which it was recorded
    };
    const std::vector<Point>& Points() const { return points_; }

private:
    std::vector<Point> points_;
};

}  // namespace engine
