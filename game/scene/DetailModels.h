#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/assembly/DetailDefinition.h"

namespace Velkor {

/// Builds the template of a detail from its definition: a model of primitive meshes, a kinematic
/// body with a collider, the detail's behaviour with its anchor and moving parts.
class DetailModels {
public:
    /// Builds the detail under `parent` (null: at the scene's root) and returns its root.
    /// `ballSize` is the diameter of a hull ball: a detail of size 1 is as large as one ball.
    static engine::GameObject* Build(const DetailDefinition& detail, engine::ui::SpriteRef icon,
                                     float ballSize, engine::Transform* parent);
};

}  // namespace Velkor
