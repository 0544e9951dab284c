#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Velkor {

/// Starts and stops a fixed set of effects together (the celebration of the result screen).
class VFXSpawn : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> spawnedObejcts;  // each carries a particle system
    // Authoring values the running game does not use.
    std::vector<engine::Ref<engine::GameObject>> VFXesPrefab;
    int needVFX = 0;
    glm::vec3 addedDirectionStep{0.0f};
    glm::vec3 addedRotation{0.0f};

    /// Stops every effect of the set (each with the particle systems below it).
    void Start() override;
    /// Starts every effect of the set from the beginning of its cycle.
    void PlayVFX();
};

}  // namespace Velkor
