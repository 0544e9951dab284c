#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/ParticleSystem.h"

namespace Velkor {

/// Sits on the splash effect's template and recolours its particle systems (the splash takes the
/// colour of the ball skin).
class SplashComponent : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;  // set in the scene

    /// Every particle system's start colour becomes the constant `color`.
    void SetColor(const engine::Color& color);
};

}  // namespace Velkor
