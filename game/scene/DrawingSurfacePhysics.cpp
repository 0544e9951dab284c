/*
 * Puts the surface on its own layer as a trigger and turns off that layer's collisions with layers
 * 0 to 31, its own included.
 */
#include "game/scene/DrawingSurfacePhysics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace Velkor {

namespace {
constexpr int kLayerCount = 32;
}  // namespace

void DrawingSurfacePhysics::AddCollider(engine::GameObject& surface, int layer) {
    surface.SetLayer(layer);
    surface.AddComponent<engine::BoxCollider>(glm::vec3(1.0f))->SetIsTrigger(true);
    for (int other = 0; other < kLayerCount; ++other)
        engine::Physics::IgnoreLayerCollision(layer, other);
}

}  // namespace Velkor
