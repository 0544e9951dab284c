#pragma once

#include "game/framework/MissionReward.h"

namespace Velkor {

/// Arguments of a reward's grant callback.
class MissionOverArgs {
public:
    MissionReward Reward;
};

}  // namespace Velkor
