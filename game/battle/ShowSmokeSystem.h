#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/CheckDistanceSystem.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

/// Dust under a machine that climbs while close to the ground: its smoke follows its pilot and
/// emits while the machine is near the ground and commanding upwards, and stops (the dust left
/// fades by itself) as soon as either ends.
class ShowSmokeSystem : public GameSystem, public IIniting, public IUpdating {
public:
    void OnInit() override;
    void OnUpdate() override;

    // Set in the scene, one entry per plane index.
    std::vector<engine::Ref<engine::ParticleSystem>> _smoke;
    int rateOverTimer = 30;               // emission rate while smoking
    std::vector<glm::vec3> _smokeOffset;  // from each pilot
    // The distance rules, which say who is near the ground; found at OnInit unless set.
    engine::Ref<CheckDistanceSystem> _checkDistanceSystem;

    bool IsSwitched(int planeIndex) const;

private:
    bool NearGround(int planeIndex) const;
    void Check(bool isNearGround, int index);
    void Place(int index);

    std::vector<bool> _isSwitched;  // per plane index: smoke is on
};

}  // namespace Velkor
