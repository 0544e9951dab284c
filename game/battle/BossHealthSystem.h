#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

class PlaneComponent;

/// In a boss fight, the boss's balls are its health: the bar across the top of the fight shows
/// the share of the hit points its balls began with that they still have. Other fights keep the
/// bar hidden.
class BossHealthSystem : public GameSystem, public IIniting, public IUpdating {
public:
    void OnInit() override;
    void OnUpdate() override;

    /// The share of the boss's hit points left, from 1 at the start to 0.
    float Health() const { return _health; }

    // Scene-set.
    engine::Ref<engine::GameObject> bar;     // shown for a boss fight only
    engine::Ref<engine::ui::Slider> health;  // its fill, 0 to 1

private:
    static int HitPointsLeft(const PlaneComponent* boss);
    const PlaneComponent* Boss() const;

    bool _bossFight = false;
    int _startHitPoints = 0;
    float _health = 1.0f;
};

}  // namespace Velkor
