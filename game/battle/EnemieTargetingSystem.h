#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/GameUIScreen.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

/// The marker of the battle screen that shows where the main enemy is while it is off screen:
/// held at the nearest screen edge, its arrow turned along the line from the player's pilot to
/// the enemy's. Hidden while the enemy is well inside the screen.
class EnemieTargetingSystem : public GameSystemWithScreen<GameUIScreen>, public IUpdating {
public:
    void OnUpdate() override;

    // Scene-set.
    engine::Ref<engine::Camera> mainCamera;
    glm::vec3 offset{0.0f};  // added to the main enemy pilot's position
};

}  // namespace Velkor
