#pragma once

#include "game/framework/GameData.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// Raises the daily missions' events of this scene load's GameData: a won level once the match
/// is decided, each ball of an enemy that breaks, and each minute of play. Play time counts in
/// every state and carries over scene loads, so short levels add up to minutes.
class MissionHooksSystem : public GameSystem, public IIniting {
public:
    static constexpr float kSecondsPerMinute = 60.0f;

    /// Listens to the hub's match outcome and ball breaks.
    void OnInit() override;
    /// Counts play time (real seconds) whatever state runs.
    void Update() override;
    void OnDestroy() override;

    /// The shop's hook: raises SkinBought on `game`'s mission events.
    static void SkinBought(GameData& game, const void* sender);
    /// Play time towards the next minute (survives scene loads).
    static float SecondsTowardsMinute() { return secondsTowardsMinute; }
    static void ResetPlayTime() { secondsTowardsMinute = 0.0f; }

private:
    static inline float secondsTowardsMinute = 0.0f;
};

}  // namespace Velkor
