#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Velkor {

/// An effect is often several particle systems under one root (a flash, sparks, smoke); they are
/// started, paused and stopped together, as one effect.
class ParticleTree {
public:
    /// Calls `fn` on every particle system of `root` and of its descendants, switched off or not,
    /// depth first; allocates nothing.
    template <class Fn>
    static void ForEach(const engine::GameObject& root, Fn&& fn) {
        for (const auto& component : root.Components()) {
            if (auto* system = dynamic_cast<engine::ParticleSystem*>(component.get())) fn(*system);
        }
        for (engine::Transform* child : root.transform().Children()) {
            ForEach(*child->gameObject(), fn);
        }
    }
};

}  // namespace Velkor
