#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace Velkor {

/// The colliders of a pilot model's ragdoll bodies.
class CollidersStorage : public engine::Component {
public:
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return colliders; }

    std::vector<engine::Ref<engine::Collider>> colliders;  // scene-set
};

}  // namespace Velkor
