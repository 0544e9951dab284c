#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Velkor {

/// Bobs its object back and forth along `dir` from where it was created, easing at both ends.
/// The phase runs between 0 and 1 and the offset is `maxDisplacement` times the eased blend from
/// 0 to `maxDisplacement`, so the farthest point is `maxDisplacement` squared along `dir`.
class BounceHitherThither : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    float maxDisplacement = 1.0f;
    float speed = 1.0f;  // phase per second
    glm::vec3 dir{0.0f, 1.0f, 0.0f};

    float t = 0.0f;  // the phase
    glm::vec3 startLPos{0.0f};
    bool movingAway = false;
};

}  // namespace Velkor
