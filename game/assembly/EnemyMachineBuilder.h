#pragma once

#include "engine/core/GameObject.h"
#include "game/assembly/EnemyMachineDefinition.h"

namespace Velkor {

class PlaneComponent;

/// Puts an enemy machine into the scene from its definition: a root with the machine record and
/// the mounting points, and its balls made from the hull's ball template.
class EnemyMachineBuilder {
public:
    /// The machine record of the new machine (plane index `planeIndex`) under `parent`, its balls
    /// held still where they were drawn until the battle.
    static PlaneComponent* Build(const EnemyMachineDefinition& enemy,
                                 const engine::GameObject& ballTemplate, int planeIndex,
                                 engine::Transform* parent = nullptr);
};

}  // namespace Velkor
