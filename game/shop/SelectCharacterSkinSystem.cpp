/*
 * Passes an equipped character model on to CreateObjectsOnPlaneSystem, through a handler that
 * OnInit adds to the shop callbacks.
 */
#include "game/shop/SelectCharacterSkinSystem.h"

#include "engine/core/Ref.h"
#include "game/assembly/CreateObjectsOnPlaneSystem.h"
#include "game/framework/Bootstrap.h"

namespace Velkor {

void SelectCharacterSkinSystem::OnInit() {
    engine::Ref<SelectCharacterSkinSystem> self(this);
    game->shopCallBacks.OnCharacterSkinChagnge.Add([self](engine::GameObject* model) {
        // The reference reads null once this system is destroyed, so a handler that outlives it
        // does nothing.
        if (self) self->UpdateModels(model);
    });
}

void SelectCharacterSkinSystem::UpdateModels(engine::GameObject* model) {
    if (!model) return;
    Bootstrap::GetSystem<CreateObjectsOnPlaneSystem>()->SetCharacterModel(model);
}

}  // namespace Velkor
