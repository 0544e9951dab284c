#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"
#include "game/assembly/SpawningObject.h"
#include "game/machine/HitFlashComponent.h"
#include "game/scene/AssemblyData.h"
#include "game/scene/DetailsData.h"

namespace Velkor {

struct GameSceneParts;

/// What the drawing of the hull is made of in the scene.
struct AssemblySceneParts {
    std::vector<SpawningObject> spawningObjects;     // pilot, feet and propeller stands
    engine::GameObject* pilotModel = nullptr;        // the pilot model placed on the pilot's stand
    engine::GameObject* enemiePilotModel = nullptr;  // the same in the enemies' suit
    engine::GameObject* markerTemplate = nullptr;    // one check point marker of the drawing screen
    engine::TrailRenderer* line = nullptr;           // shows the stroke while it is drawn
    int poolSize = 60;
    float weldReach = 0.15f;
};

/// Builds the hull's ball template, the templates of the scene objects with their places on the
/// drawing surface, the check point marker and the stroke's trail.
class AssemblyBuilder {
public:
    /// Sets `parts.ballTemplate` and `parts.assembly`; needs the surface and the template holder.
    /// Propeller stands take their looks from the details of `details`; the pilot's stand blinks
    /// as `hitFlash` says when hit.
    static void Build(const AssemblyData& data, const DetailsData& details,
                      const HitFlashComponent::Tuning& hitFlash, GameSceneParts& parts);
};

}  // namespace Velkor
