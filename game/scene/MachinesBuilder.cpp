/*
 * Creates the two holders at the scene's root and switches the template holder off before anything
 * is copied into it.
 */
#include "game/scene/MachinesBuilder.h"

namespace Velkor {

void MachinesBuilder::Build(GameSceneParts& parts) {
    engine::GameObject* templates = engine::GameObject::Create("Templates");
    templates->SetActive(false);
    parts.templates = &templates->transform();
    parts.machines = &engine::GameObject::Create("Machines")->transform();
}

}  // namespace Velkor
