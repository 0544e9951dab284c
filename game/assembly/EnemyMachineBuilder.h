#pragma once

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "game/assembly/EnemyMachineDefinition.h"

namespace Velkor {

class PlaneComponent;

/// Puts an enemy machine into the scene from its definition: a root with the machine record and
/// the mounting points, its balls made from the hull's ball template, and its pilot and
/// standing details (propellers) copied from the stands the player's machine uses.
class EnemyMachineBuilder {
public:
    /// The templates a machine is made of; any but the ball may be missing, and that part is
    /// left out.
    struct Parts {
        const engine::GameObject* ball = nullptr;
        const engine::GameObject* pilot = nullptr;       // a pilot's stand
        const engine::GameObject* pilotModel = nullptr;  // the body put on the pilot
        // By kind name: the stand of a detail kind the machine stands on (a propeller).
        std::map<std::string, const engine::GameObject*, std::less<>> stands;
    };

    /// The machine record of the new machine (plane index `planeIndex`) under `parent`, its balls
    /// held still where they were drawn until the battle.
    static PlaneComponent* Build(const EnemyMachineDefinition& enemy, const Parts& parts,
                                 int planeIndex, engine::Transform* parent = nullptr);
    /// A machine of balls and mounting points alone.
    static PlaneComponent* Build(const EnemyMachineDefinition& enemy,
                                 const engine::GameObject& ballTemplate, int planeIndex,
                                 engine::Transform* parent = nullptr);
};

}  // namespace Velkor
