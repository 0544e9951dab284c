#pragma once

#include "engine/core/Component.h"

namespace Velkor {

/// Spins its object slowly about the vertical axis (a decorative turn).
class CameraRotator : public engine::Component {
public:
    void Update() override;

    float speed = 5.0f;  // degrees per second
};

}  // namespace Velkor
