#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Velkor {

/// Swings its object to and fro about where it started (a target that keeps moving).
class BobbingComponent : public engine::Component {
public:
    glm::vec3 amplitude{0.0f, 0.6f, 0.0f};  // furthest offset from the start, world units
    float speed = 3.0f;                     // radians per second

    void Start() override;
    void Update() override;

private:
    glm::vec3 origin_{0.0f};
    float phase_ = 0.0f;
};

}  // namespace Velkor
