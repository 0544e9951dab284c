#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/assembly/ItemsPrefabsVariation.h"
#include "game/scene/DetailsData.h"

namespace Velkor {

struct GameSceneParts;

/// What the detail menu of the scene is made of.
struct DetailsSceneParts {
    std::vector<ItemsPrefabsVariation> variations;  // one detail set per level
    engine::GameObject* slotTemplate = nullptr;     // one slot of the menu
    int ballLayerMask = 0;                          // what a detail is dropped on
    EnemyMachineDefinition enemy;                   // the first enemy, fitted with the same set
};

/// Builds the details' templates (one per detail of the data, sized to the hull's balls) and the
/// menu slot under the scene's template holder.
class DetailsBuilder {
public:
    /// Sets `parts.details`.
    static void Build(const DetailsData& data, GameSceneParts& parts);
    /// One slot of the menu under `templates`: its icon first (dragged, with the rings, the drag
    /// label and the lock under it), then its frame; an icon back in its slot is its last child.
    static engine::GameObject* BuildSlotTemplate(engine::Transform* templates);

    /// The balls' diameter while the hull's ball template is not in the scene.
    static constexpr float kDefaultBallSize = 0.5f;
    static constexpr int kDefaultBallLayer = 9;
};

}  // namespace Velkor
