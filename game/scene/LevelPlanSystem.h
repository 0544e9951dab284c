#pragma once

#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

struct LevelsData;

/// Resolves the level's plan from the campaign's level list and the player record, once per
/// scene load, before any other system sets the level up; also hands the balls their hit points.
class LevelPlanSystem : public GameSystem, public IIniting {
public:
    void OnInit() override;

    /// The number of the level after `completedLevelCount` won levels (1 for a new player, and
    /// for a corrupt negative count; never past the largest int).
    static int LevelNumber(int completedLevelCount);

    const LevelsData* levels = nullptr;  // set in the scene; outlives every scene load
};

}  // namespace Velkor
