#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/AssetReader.h"

namespace Velkor {

/// One particle system of an effect as a designer writes it in an effect file: where it sits
/// under the effect's root, how it is blended, and its emission, motion and look. Ranges are a
/// number or [min, max]; colours "#RRGGBB" or "#RRGGBBAA".
struct ParticleLayer {
    std::string name;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler degrees; a cone emits along the layer's forward
    bool splash = false;       // takes the splash colour (the ball skin's)
    engine::BlendMode blend = engine::BlendMode::Transparent;
    int sortingOrder = 0;

    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = false;  // pooled effects are played by the pool
    glm::vec2 lifetime{1.0f, 1.0f};
    glm::vec2 speed{2.0f, 4.0f};
    glm::vec2 size{0.2f, 0.4f};
    engine::Color color = engine::colors::kWhite;
    engine::Color color2 = engine::colors::kWhite;
    float gravity = 0.0f;
    float drag = 0.0f;
    int maxParticles = 200;
    float rate = 0.0f;
    std::vector<engine::ParticleSystem::Burst> bursts;
    engine::ParticleSystem::Shape shape = engine::ParticleSystem::Shape::Sphere;
    float radius = 0.1f;
    float coneAngle = 25.0f;
    bool fadeOut = true;
    float endSize = 1.0f;
    int seed = 1;

    /// Puts these settings on `system` (its material gets its own copy with this blending).
    void ApplyTo(engine::ParticleSystem& system) const;
};

/// Reads one layer; every field but the name's fallback is checked for type and range.
void ReadAsset(const AssetReader& reader, ParticleLayer& layer);

}  // namespace Velkor
