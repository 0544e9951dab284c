/*
 * Records the renderers under its object with their starting colours, and switches its rigid body
 * between kinematic and simulated.
 */
#include "game/assembly/SpawningObjectComponent.h"

#include "engine/core/GameObject.h"

namespace Velkor {

void SpawningObjectComponent::Awake() {
    meshRenderers.clear();
    // Entry i belongs to renderer i, so both lists are cleared and filled together.
    startColors.clear();
    for (engine::MeshRenderer* renderer :
         gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        meshRenderers.emplace_back(renderer);
        startColors.push_back(renderer->material()->color());
    }
    rb = GetComponent<engine::Rigidbody>();
}

void SpawningObjectComponent::SwitchOffGravity() {
    if (canSwitchOffGravity && rb) rb->SetIsKinematic(true);
}

void SpawningObjectComponent::SwitchOnGravity() {
    if (rb) rb->SetIsKinematic(false);
}

}  // namespace Velkor
