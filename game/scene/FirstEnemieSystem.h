#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/assembly/EnemyMachineDefinition.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// Puts the level's first enemy machine where it stands in the battle, with its mounting points,
/// and makes it the level's enemy: the detail menu fits it with the level's details. It stands
/// in for the loading of each level's own enemies.
class FirstEnemieSystem : public GameSystem, public IIniting {
public:
    void OnInit() override;

    EnemyMachineDefinition enemy;                  // set in the scene
    engine::Ref<engine::GameObject> ballTemplate;  // set in the scene
    engine::Ref<engine::Transform> machines;       // set in the scene: holder of the machines
};

}  // namespace Velkor
