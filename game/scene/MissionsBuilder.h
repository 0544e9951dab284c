#pragma once

#include "game/rewards/DailyRewardView.h"
#include "game/rewards/MissionScreenView.h"
#include "game/scene/MissionsData.h"

namespace Velkor {

struct GameSceneParts;

/// What the mission systems of the scene are given: their tuning and the mission screen.
struct MissionsSceneParts {
    const MissionsData* data = nullptr;  // read once per process, outlives every scene
    MissionScreenView view;
    DailyRewardView dailyReward;
};

/// Builds the mission screen's button and panel, and the daily reward's panel, on the drawing
/// screen.
class MissionsBuilder {
public:
    /// Needs the drawing screen and the reward data (for the reward pictures) built.
    static void Build(const MissionsData& data, GameSceneParts& parts);
};

}  // namespace Velkor
