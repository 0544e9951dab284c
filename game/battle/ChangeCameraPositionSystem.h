#pragma once

#include "engine/core/Ref.h"
#include "engine/rig/VirtualCamera.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

/// Keeps both machines in the two-machine shot: the shot, which follows the player's pilot,
/// stands level with the midpoint between the two pilots and backs off with their distance.
class ChangeCameraPositionSystem : public GameSystem, public IUpdating {
public:
    void OnUpdate() override;

    /// The offset for pilots `relative` units apart in x (enemy minus player): half of it
    /// sideways, and back by `_multiplyPosValue` per unit of that half, never nearer than
    /// `_closestPos`.
    glm::vec3 OffsetFor(float relative) const;

    engine::Ref<engine::VirtualCamera> virtualCamera;  // set in the scene
    float _closestPos = 40.0f;
    float _multiplyPosValue = 4.4f;

private:
    /// x of enemy slot `v`'s pilot minus x of the player's pilot (0 when either is missing).
    float PlayerRelativeEnemie(int v) const;
};

}  // namespace Velkor
