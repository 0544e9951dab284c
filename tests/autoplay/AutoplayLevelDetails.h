#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/assembly/DetailsAsset.h"
#include "game/assembly/ItemsPrefabsVariation.h"

namespace engine {
class Camera;
}

namespace Velkor {
class AddingItemMenuSystem;
class GameStateSetuper;
}  // namespace Velkor

// The details' side of the autoplay level, apart from the rest: the detail headers and the
// camera's declare different ray types of the same name.
namespace AutoplayLevel {

/// One variation per level set, made of the detail templates (built once per engine).
std::vector<Velkor::ItemsPrefabsVariation> Variations(
    const std::vector<Velkor::DetailDefinition>& details,
    const Velkor::DetailsAsset::LevelSets& levels);

/// The placing of dragged details onto the balls, added to `state`.
void AddDragging(Velkor::GameStateSetuper& state, const engine::Ref<engine::Camera>& camera,
                 Velkor::AddingItemMenuSystem* menu);

}  // namespace AutoplayLevel
