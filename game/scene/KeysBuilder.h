#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/scene/KeysData.h"

namespace Velkor {

struct GameSceneParts;

/// What the key systems of the scene are given: the key to copy (the level's plan says where it
/// goes) and the key counter on screen with its filled and empty slot pictures.
struct KeysSceneParts {
    const KeysData* data = nullptr;               // read once per process, outlives every scene
    engine::GameObject* keyTemplate = nullptr;    // inactive; copied on a level with a key
    engine::GameObject* counter = nullptr;        // the HUD's key counter, off until the fight
    engine::Animator* counterAnimator = nullptr;  // slides it: triggers "Show" and "Return"
    std::vector<engine::ui::Image*> slots;
    engine::ui::SpriteRef hasKey;
    engine::ui::SpriteRef noKey;
};

/// Makes the key template and its spawn point, and hands on the HUD's key counter.
class KeysBuilder {
public:
    static void Build(const KeysData& data, GameSceneParts& parts);
};

}  // namespace Velkor
