/*
 * Blinks a model by overwriting the shader and colour of its materials and putting them back.
 * Flash starts the timeline, Update advances it and switches between Light and Restore, and looks_
 * keeps what has to be put back in the meantime.
 */
#include "game/machine/HitFlashComponent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Velkor {

void HitFlashComponent::Flash() {
    // A blink may still be showing; without this, Light would save the flash colour as the model's
    // own.
    Restore();
    elapsed_ = 0.0f;
    running_ = tuning.flashes > 0;
    if (running_) Light();
}

// With the default tuning a period is 0.14 s: at 0.20 s, blink is 1 and 0.06 s of it have passed,
// so it is lit; 0.10 s falls in the first gap.
bool HitFlashComponent::LitAt(float elapsed) const {
    const float period = tuning.flashSeconds + tuning.gapSeconds;
    if (period <= 0.0f) return false;
    const float blink = std::floor(elapsed / period);
    return blink < static_cast<float>(tuning.flashes) &&
           elapsed - blink * period < tuning.flashSeconds;
}

void HitFlashComponent::Update() {
    if (!running_) return;
    elapsed_ += engine::Time::DeltaTime();
    const float period = tuning.flashSeconds + tuning.gapSeconds;
    if (elapsed_ >= period * static_cast<float>(tuning.flashes)) running_ = false;
    if (running_ && LitAt(elapsed_)) {
        if (!lit_) Light();
    } else {
        Restore();
    }
}

// Flat and unlit: shading would darken the white into grey on the shadowed side.
void HitFlashComponent::Light() {
    for (engine::MeshRenderer* renderer :
         gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
        const std::shared_ptr<engine::Material>& material = renderer->material();
        looks_.push_back({renderer, material, material->color(), material->Shader()});
        material->SetShader(engine::ShaderKind::Unlit);
        material->SetColor(tuning.color);
    }
    lit_ = true;
}

void HitFlashComponent::Restore() {
    for (const Look& look : looks_) {
        look.material->SetShader(look.shader);
        look.material->SetColor(look.color);
    }
    looks_.clear();
    lit_ = false;
}

void HitFlashComponent::OnDestroy() { Restore(); }

}  // namespace Velkor
