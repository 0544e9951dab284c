#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Velkor {

/// One level's detail set: the templates of the details its menu offers, in menu order.
struct ItemsPrefabsVariation {
    std::vector<engine::Ref<engine::GameObject>> itemsPrefabs;
};

}  // namespace Velkor
