#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/framework/EVFXType.h"
#include "game/framework/VFXPoolSystem.h"

namespace Velkor {

/// Builds the effect pool at start and then asks the hub for each effect in turn at its stand,
/// round and round, so that the whole set can be watched (and screenshotted at any frame).
class EffectsShowcaseComponent : public engine::Component {
public:
    struct Stand {
        EVFXType type = EVFXType::Explosion;
        engine::Ref<engine::Transform> at;
        bool attached = false;                // the effect follows the stand's object
        engine::Ref<engine::Renderer> burst;  // hidden while its effect plays (a popped ball)
    };

    engine::Ref<VFXPoolSystem> pool;
    std::vector<Stand> stands;
    float firstDelay = 0.2f;  // seconds before the first effect
    float interval = 0.6f;    // seconds between two effects
    float hiddenFor = 1.0f;   // seconds a popped ball stays away

    void Start() override;
    void Update() override;

    /// How many effects have been asked for so far.
    int Spawned() const { return spawned_; }

private:
    void SpawnNext();

    float elapsed_ = 0.0f;
    int spawned_ = 0;
    std::vector<float> shownAgainAt_;
};

}  // namespace Velkor
