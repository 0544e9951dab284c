#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/scene/ShootingData.h"

namespace Velkor {

struct GameSceneParts;

/// What the guns, bullets, fragments and the end of a match are made of in the scene.
struct ShootingSceneParts {
    const ShootingData* data = nullptr;
    engine::GameObject* bulletTemplate = nullptr;
    engine::GameObject* fragmentsTemplate = nullptr;  // one broken ball
    std::shared_ptr<engine::Material> playerBullets, enemyBullets;
    std::shared_ptr<engine::Material> playerFragments, enemyFragments;
    engine::Transform* groundPoint = nullptr;  // the top of the ground
};

/// Builds the bullet and fragment templates and their looks, and makes the fight's grounds hit
/// the pilots that touch them.
class ShootingBuilder {
public:
    /// Sets `parts.shooting`; needs the template holder, the ball template and the grounds.
    /// `data` must outlive the scene.
    static void Build(const ShootingData& data, GameSceneParts& parts);
};

}  // namespace Velkor
