#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/assembly/DetailDefinition.h"

namespace Velkor {

/// Builds the template of a detail from its definition: a model of primitive meshes, a kinematic
/// body with a collider, the detail's behaviour with its anchor and moving parts. What is the
/// kind's own comes from its entry of the detail kinds.
class DetailModels {
public:
    /// Builds the detail under `parent` (null: at the scene's root) and returns its root.
    /// `ballSize` is the diameter of a hull ball: a detail of size 1 is as large as one ball.
    static engine::GameObject* Build(const DetailDefinition& detail, engine::ui::SpriteRef icon,
                                     float ballSize, engine::Transform* parent);

    // Each kind's model with its tuned component, added to the detail's root (a kind's `build`).
    static void Gun(engine::GameObject& root, const DetailDefinition& detail);
    static void Chainsaw(engine::GameObject& root, const DetailDefinition& detail);
    static void TopPropeller(engine::GameObject& root, const DetailDefinition& detail);
    static void BackPropeller(engine::GameObject& root, const DetailDefinition& detail);
};

}  // namespace Velkor
