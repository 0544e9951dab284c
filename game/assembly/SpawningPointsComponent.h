#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Velkor {

class PlaneComponent;

/// The mounting points of an enemy machine: where its guns, chainsaws (any mounted kind) are
/// fixed, kind by kind.
class SpawningPointsComponent : public engine::Component {
public:
    /// One kind's points, and the next free one.
    struct Points {
        std::vector<engine::Ref<engine::Transform>> points;
        int next = 0;
    };

    /// Forgets the machine's details of every kind that has points here, then mounts a copy of
    /// each template, scaled by `scaleMultiply` and turned to face the player, on the next free
    /// point of its kind. A detail with no free point left, or of a kind that has no points, is
    /// not mounted.
    void Spawn(const std::vector<engine::Ref<engine::GameObject>>& templates, float scaleMultiply);

    /// By kind name ("gun").
    std::map<std::string, Points, std::less<>> mountingPoints;

    static constexpr float kEnemyReloadDelay = 1.1f;
    float reloadDelay = kEnemyReloadDelay;  // seconds the mounted weapons reload slower

private:
    bool Mount(engine::GameObject& copy, PlaneComponent& plane);
};

}  // namespace Velkor
