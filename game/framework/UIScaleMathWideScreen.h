#pragma once

#include "engine/core/Component.h"

namespace Velkor {

/// Shrinks its object on screens narrower than a target aspect ratio (height / width), once, at
/// its start step.
class UIScaleMathWideScreen : public engine::Component {
public:
    void Start() override;

    float targetAspectRatio = 1.8f;
    float downScale = 0.925f;
};

}  // namespace Velkor
