#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Velkor {

/// Turns its object steadily about one of its own axes (a decorative spin).
class RotateAroundSelf : public engine::Component {
public:
    void Update() override;

    float rotSpeed = 90.0f;  // degrees per second
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    bool useLocal = true;  // turn the local rotation (else the world one), about the own axis
};

}  // namespace Velkor
