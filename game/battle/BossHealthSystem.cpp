#include "game/battle/BossHealthSystem.h"

#include <algorithm>

#include "game/machine/BallComponent.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void BossHealthSystem::OnInit() {
    _bossFight = game && game->levelPlan && game->levelPlan->boss;
    _startHitPoints = _bossFight ? HitPointsLeft(Boss()) : 0;
    _health = 1.0f;
    if (bar) bar->SetActive(_bossFight);
    if (health) health->SetValue(_health);
}

void BossHealthSystem::OnUpdate() {
    if (!_bossFight) return;
    if (_startHitPoints <= 0) _startHitPoints = HitPointsLeft(Boss());  // its balls came late
    if (_startHitPoints <= 0) return;
    _health =
        std::clamp(static_cast<float>(HitPointsLeft(Boss())) / static_cast<float>(_startHitPoints),
                   0.0f, 1.0f);
    if (health) health->SetValue(_health);
}

// A broken ball is gone from the list, and one cut loose still counts: it is the boss's until
// it breaks.
int BossHealthSystem::HitPointsLeft(const PlaneComponent* boss) {
    if (!boss) return 0;
    int left = 0;
    for (const auto& ball : boss->ballsComponents) {
        if (const BallComponent* b = ball.get()) left += std::max(b->CurrentHP(), 0);
    }
    return left;
}

const PlaneComponent* BossHealthSystem::Boss() const {
    const auto& enemies = game->enemiesPlanes();
    return enemies.empty() ? nullptr : enemies.front().get();
}

}  // namespace Velkor
