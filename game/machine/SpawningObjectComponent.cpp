/*
 * Finds the balls around an object's check points, welds the object to them and switches its body
 * between kinematic and dynamic. Awake has to run first: until it fetches the body, both gravity
 * switches do nothing.
 */
#include "game/machine/SpawningObjectComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/machine/BallComponent.h"
#include "game/machine/StructureOfBall.h"

namespace Velkor {

void SpawningObjectComponent::Awake() {
    GatherRenderers();
    rb = GetComponent<engine::Rigidbody>();
}

// Both lists are refilled together, so index i means the same renderer in each. Colours are read
// at the moment of the call, so a tint showing then would be kept as the start colour.
void SpawningObjectComponent::GatherRenderers() {
    meshRenderers.clear();
    startColors.clear();
    for (engine::MeshRenderer* renderer :
         gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        meshRenderers.emplace_back(renderer);
        startColors.push_back(renderer->material()->color());
    }
}

std::vector<BallComponent*> SpawningObjectComponent::BallsInZone(int k) const {
    std::vector<BallComponent*> balls;
    const auto index = static_cast<size_t>(k);
    // at() throws for a `k` outside the check points, negative ones included; a point that is gone
    // or has no zone gives an empty list.
    const engine::Transform* point = pointToCheckConnections.at(index).get();
    if (!point || index >= zoneToCheckConnections.size()) return balls;
    for (engine::Collider* collider :
         engine::Physics::OverlapBox(point->Position(), zoneToCheckConnections[index])) {
        auto* ball = collider->gameObject()->GetComponent<BallComponent>();
        // The overlap yields colliders, so a ball with several of them would otherwise be listed
        // repeatedly.
        if (ball && std::find(balls.begin(), balls.end(), ball) == balls.end()) {
            balls.push_back(ball);
        }
    }
    return balls;
}

void SpawningObjectComponent::WeldBallsInZones(const engine::Transform* hull) {
    for (int k = 0; k < CheckPointCount(); ++k) {
        // A ball in two zones of the same object is welded to it once.
        for (BallComponent* ball : BallsInZone(k)) {
            // Only direct children of `hull` pass.
            if (hull && ball->transform().Parent() != hull) continue;
            if (StructureOfBall* structure = ball->structureOfBall())
                StructureOfBall::Weld(*structure, *this);
        }
    }
}

void SpawningObjectComponent::SwitchOffGravity() {
    if (canSwitchOffGravity && rb) rb->SetIsKinematic(true);
}

void SpawningObjectComponent::SwitchOnGravity() {
    if (rb) rb->SetIsKinematic(false);
}

}  // namespace Velkor
