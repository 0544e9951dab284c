#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A camera-facing ribbon through a settable list of points (world space, or the object's local
/// space when `useWorldSpace` is false).
class LineRenderer : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    /// Grows with points at the origin or drops points from the end.
    void SetPositionCount(int count);
    /// Ignored outside 0 .. PositionCount()-1.
    void SetPosition(int index, const glm::vec3& position);
    /// The origin outside 0 .. PositionCount()-1.
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
    const std::vector<glm::vec3>& Positions() const { return positions_; }

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = colors::kWhite;
    Color endColor = colors::kWhite;
    bool loop = false;
    bool useWorldSpace = true;

private:
    std::vector<glm::vec3> positions_;
};

}  // namespace engine
