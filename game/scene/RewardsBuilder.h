#pragma once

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
    engine::Transform* moneyHolder = nullptr;    // the balance on screen; none until a HUD is
};

/// Makes the coin template under the scene's templates and publishes the reward data.
class RewardsBuilder {
public:
    static void Build(const RewardsData& data, GameSceneParts& parts);
};

}  // namespace Velkor
