#pragma once

#include "engine/core/GameObject.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// Puts the equipped pilot skin's model on the player's pilot.
class SelectCharacterSkinSystem : public GameSystem, public IIniting {
public:
    /// Listens to the equipped pilot skin.
    void OnInit() override;

private:
    void UpdateModels(engine::GameObject* model);
};

}  // namespace Velkor
