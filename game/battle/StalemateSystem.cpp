/*
 * Compares the ball counts of the player and the first enemy with those of the previous frame. Any
 * change restarts the quiet time, and reaching the limit rules on the match once, through the
 * hub's pilot hit.
 */
#include "game/battle/StalemateSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {

int AliveBalls(const PlaneComponent* machine) {
    if (!machine) return 0;
    int alive = 0;
    for (const auto& ball : machine->ballsComponents)
        if (ball.get()) ++alive;
    return alive;
}

// A machine that started with no balls has share 0, which also avoids dividing by zero.
float Share(int now, int start) { return start > 0 ? float(now) / float(start) : 0.0f; }

}  // namespace

void StalemateSystem::OnUpdate() {
    if (_called || stalemateSeconds <= 0.0f || !game) return;
    const Counts now = CountBalls();
    if (!_counted || !(now == _last)) {
        // The first count is the baseline for both shares.
        if (!_counted) _start = now;
        _counted = true;
        _last = now;
        _quietTime = 0.0f;
        return;
    }
    _quietTime += engine::Time::DeltaTime();
    if (_quietTime >= stalemateSeconds) CallTheMatch(now);
}

StalemateSystem::Counts StalemateSystem::CountBalls() const {
    const auto& enemies = game->enemiesPlanes();
    return {AliveBalls(game->playerPlane.get()),
            AliveBalls(enemies.empty() ? nullptr : enemies.front().get())};
}

void StalemateSystem::CallTheMatch(const Counts& now) {
    _called = true;
    // Shares, not counts, decide: 6 of 10 balls (0.6) beats 10 of 20 (0.5). With no enemy its
    // share is 0, so the player wins.
    const bool playerWins = Share(now.player, _start.player) >= Share(now.enemie, _start.enemie);
    engine::Log::InfoF("Stalemate after {0} s: player {1}/{2} balls, enemy {3}/{4} balls",
                       static_cast<int>(_quietTime), now.player, _start.player, now.enemie,
                       _start.enemie);
    // The loser's pilot is the one hit: index 1 is the main enemy's, 0 the player's.
    if (EventManager* hub = EventManager::Instance())
        hub->ActivateCollisionWithCharacter(playerWins ? 1 : 0);
}

}  // namespace Velkor
