#pragma once

#include "engine/core/Event.h"

namespace Velkor {

/// The progress events of the daily missions of one scene load (a sender, no arguments).
class DailyMissionsEvents {
public:
    engine::Event<const void*> BallPopped;
    engine::Event<const void*> LevelComplete;
    engine::Event<const void*> OneMoreMinuiteSinceStartPassed;
    engine::Event<const void*> SkinBought;
};

}  // namespace Velkor
