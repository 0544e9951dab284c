#pragma once

#include "engine/core/Ref.h"
#include "game/assembly/CollidersStorage.h"
#include "game/machine/SpawningObjectComponent.h"

namespace Velkor {

/// The pilot's stand on the drawing surface; its model's colliders only sense while drawing.
class CharacterSpawningObjectComponent : public SpawningObjectComponent {
public:
    /// Takes the colliders of a new pilot model and turns them into triggers.
    void SetCollidersStorage(CollidersStorage* storage);
    CollidersStorage* collidersStorage() const { return _collidersStorage.get(); }

    void Awake() override;

private:
    void MakeCollidersTriggers();

    engine::Ref<CollidersStorage> _collidersStorage;
};

}  // namespace Velkor
