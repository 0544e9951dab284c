#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Velkor {

/// A scene object to place on the drawing surface: its template and where it stands.
struct SpawningObject {
    engine::Ref<engine::GameObject> spawningObject;  // template
    engine::Ref<engine::Transform> spawnPoint;
    std::vector<int> levels;  // level numbers it stands on; empty: every level

    bool StandsOn(int levelNumber) const {
        return levels.empty() ||
               std::find(levels.begin(), levels.end(), levelNumber) != levels.end();
    }
};

}  // namespace Velkor
