#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Velkor {

/// Makes a hit on a pilot seen whatever it wears: its whole model blinks in a flat colour (white)
/// a few times, then takes back its own colours, the hit's red included. A red suit turning red
/// shows nothing; a white blink shows on any skin.
class HitFlashComponent : public engine::Component {
public:
    /// How the blink looks, as "scene/battle_view.json" tunes it.
    struct Tuning {
        int flashes = 2;             // blinks per hit
        float flashSeconds = 0.08f;  // each blink
        float gapSeconds = 0.06f;    // between two blinks
        engine::Color color = engine::colors::kWhite;
    };
    Tuning tuning;

    /// Starts the blinks now over everything drawn on the pilot (its colours, the hit's red
    /// included, are kept to come back after); a hit during the blinks starts them again.
    void Flash();
    /// A blink is showing now.
    bool Lit() const { return lit_; }
    void Update() override;
    void OnDestroy() override;

private:
    struct Look {
        engine::Ref<engine::MeshRenderer> renderer;
        std::shared_ptr<engine::Material> material;
        engine::Color color;
        engine::ShaderKind shader;
    };
    void Light();
    void Restore();
    /// Whether the blinks' timeline has a blink at `elapsed` seconds.
    bool LitAt(float elapsed) const;

    std::vector<Look> looks_;  // the model's own colours while a blink shows
    float elapsed_ = 0.0f;
    bool running_ = false;
    bool lit_ = false;
};

}  // namespace Velkor
