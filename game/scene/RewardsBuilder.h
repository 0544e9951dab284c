#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/scene/RewardsData.h"

namespace Velkor {

struct GameSceneParts;

/// What the reward systems of the scene are given: the catalogues and missions they complete
/// rewards from, the coin that flies to the balance and the balance element it flies to.
struct RewardsSceneParts {
    const RewardsData* data = nullptr;           // read once per process, outlives every scene
    engine::GameObject* coinTemplate = nullptr;  // inactive; copied for each flying coin
    // Where the coins land: a fixed point on the balance's coin once it is slid in (a burst
    // made while the balance is out still flies to where it will be).
    engine::Transform* moneyHolder = nullptr;
    engine::Animator* moneyCounterAnimator = nullptr;  // the balance's "Show" and "Return"
};

/// Makes the coin template under the scene's templates, hands on the HUD's coin balance and
/// publishes the reward data.
class RewardsBuilder {
public:
    static void Build(const RewardsData& data, GameSceneParts& parts);
};

}  // namespace Velkor
