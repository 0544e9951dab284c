#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Velkor {

class PlaneComponent;

/// The mounting points of an enemy machine: where its guns and chainsaws are fixed.
class SpawningPointsComponent : public engine::Component {
public:
    /// Empties the machine's gun and chainsaw lists, then mounts a copy of each template, scaled
    /// by `scaleMultiply` and turned to face the player, on the next free point of its kind. A
    /// detail with no free point left, or of a kind that has no points, is not mounted.
    void Spawn(const std::vector<engine::Ref<engine::GameObject>>& templates, float scaleMultiply);

    std::vector<engine::Ref<engine::Transform>> spawnGunPoints;
    std::vector<engine::Ref<engine::Transform>> spawnChanisawPoints;
    int spawningGunIndex = 0;
    int spawningChainsawIndex = 0;

    static constexpr float kEnemyReloadDelay = 1.1f;
    float reloadDelay = kEnemyReloadDelay;  // seconds the mounted guns reload slower

private:
    engine::Transform* NextPoint(std::vector<engine::Ref<engine::Transform>>& points, int& index);
    bool Mount(engine::GameObject& copy, PlaneComponent& plane);
};

}  // namespace Velkor
