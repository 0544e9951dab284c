#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/LoadEnvironmentSystem.h"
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
    // The looks of the level, as LoadEnvironmentSystem takes them.
    bool useLoadingHere = false;
    int loadingMaterialIndex = 0;
    std::vector<ChangingMaterialsData> changingMaterialsDatas;
    std::vector<SwitchingObjects> switchingObjects;
    std::vector<SkyBox> skyBoxes;
    std::vector<engine::Color> fogColor;
    std::vector<float> fogDensity;
    std::vector<engine::GameObject*> grounds;  // shown when the fight starts
};

/// Builds the enemy machines' templates under the scene's template holder and their spawn
/// points, and the battle's ground and decor in each look.
class MatchStartBuilder {
public:
    /// Sets `parts.matchStart`; needs the template holder and the hull's ball template.
    static void Build(const MatchStartData& data, GameSceneParts& parts);
};

}  // namespace Velkor
