#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/catalogue/ShopItemData.h"

namespace Velkor {

/// The looks of the objects standing on the drawing surface, made of the engine's primitive
/// meshes and sized to read at phone size (the surface is about ten units wide).
class SceneObjectModels {
public:
    /// The pilot model under `parent`: body, head with helmet and visor, an animator whose
    /// "Collision" trigger plays the hit, and the colliders of its body parts in a
    /// CollidersStorage. About 1.5 units tall, centred on its object. The enemies' pilots wear
    /// another suit, so that a glance tells the sides apart.
    enum class Side { Player, Enemie };
    static engine::GameObject* Pilot(engine::Transform& parent, Side side = Side::Player);
    /// The same pilot in the suit, helmet, visor and trim of a pilot skin.
    static engine::GameObject* Pilot(engine::Transform& parent, const PilotSkinModel& look);
    /// A boot on a short leg under `parent`, the toe pointing to `toe` (-1 left, +1 right); the
    /// sole is the object's ground block. About 1 unit tall, centred on its object.
    static engine::GameObject* Foot(engine::Transform& parent, float toe);

    static constexpr float kFootScale = 1.4f;  // the foot model's size over its unit design
};

}  // namespace Velkor
