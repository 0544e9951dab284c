#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/scene/MatchStartData.h"

namespace Velkor {

struct GameSceneParts;

/// What the start of a match is made of in the scene: the enemies' templates and where they
/// stand.
struct MatchStartSceneParts {
    std::vector<engine::GameObject*> enemieTemplates;        // main enemies, in level order
    std::vector<engine::GameObject*> smallEnemiesTemplates;  // small enemies
    engine::Transform* spawnEnemiePoint = nullptr;
    std::vector<engine::Transform*> smallEnemiesPoints;  // one per small enemy
    int countOfSpawningEnemies = 3;
};

/// Builds the enemy machines' templates under the scene's template holder and their spawn
/// points.
class MatchStartBuilder {
public:
    /// Sets `parts.matchStart`; needs the template holder and the hull's ball template.
    static void Build(const MatchStartData& data, GameSceneParts& parts);
};

}  // namespace Velkor
