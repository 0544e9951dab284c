#pragma once

#include "engine/core/Component.h"

namespace Orvane::TamsaSDK {

/// The analytics component the game reaches through OrvaneSDK::Analytics(): starts the
/// analytics service and offers the level-event hooks, which send nothing.
class AnalyticsComponent : public engine::Component {
public:
    /// Starts the service (the local sink in the player's data folder); later calls do nothing.
    void Initialize();

    // Level events: hooks only, no level event is sent.
    void GameStarted() {}
    void LevelStarted(int /*level*/) {}
    void LevelWon(int /*level*/) {}
    void LevelLost(int /*level*/) {}
};

}  // namespace Orvane::TamsaSDK
