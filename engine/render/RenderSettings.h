#pragma once

#include "engine/render/Color.h"

namespace engine {

/// Scene-wide look: ambient light, fog and the sky gradient that cameras clearing to the sky
/// show. One set for the process; a scene sets what it needs when it is built.
struct RenderSettings {
    Color ambientLight{0.35f, 0.37f, 0.42f, 1.0f};
    bool fog = false;
    Color fogColor{0.75f, 0.85f, 0.95f, 1.0f};
    float fogDensity = 0.01f;  // exponential squared fog: f = exp(-(density * distance)^2)
    Color skyTop{0.33f, 0.56f, 0.90f, 1.0f};
    Color skyHorizon{0.78f, 0.88f, 0.98f, 1.0f};
    Color skyBottom{0.55f, 0.60f, 0.65f, 1.0f};

    /// The settings; valid for the whole process.
    static RenderSettings& Get();
};

}  // namespace engine
