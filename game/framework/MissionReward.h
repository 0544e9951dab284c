#pragma once

#include <string>

#include "game/framework/ERewardType.h"

namespace Velkor {

/// One reward: coins or a skin, with the pictures that show it.
class MissionReward {
public:
    // Pictures, named by their resource path (empty for none).
    std::string SpriteFill;
    std::string SpriteOutLine;
    std::string Icon;
    ERewardType eRewardType = ERewardType::Currency;
    int Ammount = 0;
    std::string Key;
    std::string dbKey;

    /// A new record with every field copied.
    MissionReward DeepCopy() const { return *this; }
};

}  // namespace Velkor
