#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Velkor {

/// The key waiting in a level: its picture glows until a hull touches it, then it vanishes in a
/// burst.
class KeyComponent : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> glowVFX;      // the idle glow
    engine::Ref<engine::ParticleSystem> activateVFX;  // the pick-up burst
    engine::Ref<engine::GameObject> spriteRenderer;   // the key's picture (its model)
    bool wasActivated = false;

    /// Only the first time: hides the picture, stops the glow and plays the burst.
    void Activate();
};

}  // namespace Velkor
