/*
 * Turns the pilot model's colliders into triggers both in Awake and whenever a storage is set, so
 * it works whichever of the two comes first.
 */
#include "game/assembly/CharacterSpawningObjectComponent.h"

namespace Velkor {

void CharacterSpawningObjectComponent::Awake() {
    SpawningObjectComponent::Awake();
    MakeCollidersTriggers();
}

void CharacterSpawningObjectComponent::SetCollidersStorage(CollidersStorage* storage) {
    _collidersStorage = storage;
    MakeCollidersTriggers();
}

void CharacterSpawningObjectComponent::MakeCollidersTriggers() {
    if (!_collidersStorage) return;
    for (const auto& collider : _collidersStorage->Colliders()) {
        if (collider) collider->SetIsTrigger(true);
    }
}

}  // namespace Velkor
