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
    /// How far back the two-machine shot stands, as "scene/battle_view.json" tunes it.
    struct Tuning {
        float _closestPos = 40.0f;
        float _multiplyPosValue = 4.4f;
    };
    Tuning tuning;  // scene-set

private:
    /// x of enemy slot `v`'s pilot minus x of the player's pilot (0 when either is missing).
    float PlayerRelativeEnemie(int v) const;
};

}  // namespace Velkor
