#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// Writes the level the player is on ("LEVEL 1" for a new player) into the drawing screen's
/// title, from the level's plan.
class LevelTitleSystem : public GameSystem, public IIniting {
public:
    void OnInit() override;

    engine::Ref<engine::ui::Text> levelTitle;  // set in the scene
};

}  // namespace Velkor
