/*
 * Chooses one look number and applies it to materials, decor, sky and fog. The same number indexes
 * the parallel lists, so OnInit runs CheckSetup before it changes anything: a missing entry throws
 * while the scene is still untouched.
 */
#include "game/battle/LoadEnvironmentSystem.h"

#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/framework/ConfigurationError.h"

namespace Velkor {

int LoadEnvironmentSystem::GetLoadingVariant(bool useLoadingHere, int loadingMaterialIndex,
                                             int plannedLook) {
    return useLoadingHere ? loadingMaterialIndex : plannedLook;
}

void LoadEnvironmentSystem::CheckSetup(int variant) const {
    // A negative variant wraps to a huge value here, but the first test below throws before it is
    // used.
    const auto size = static_cast<size_t>(variant);
    const auto missing = [&](const std::string& field) {
        throw ConfigurationError::MissingKey(field + "[" + std::to_string(variant) + "]",
                                             "LoadEnvironmentSystem");
    };
    if (variant < 0) missing("loadingMaterialIndex");
    for (size_t i = 0; i < changingMaterialsDatas.size(); ++i) {
        // Look 2 needs at least three entries; the key then reads like
        // "changingMaterialsDatas[0].materials[2]".
        if (changingMaterialsDatas[i].materials.size() <= size)
            missing("changingMaterialsDatas[" + std::to_string(i) + "].materials");
    }
    if (skyBoxes.size() <= size) missing("skyBoxes");
    if (fogColor.size() <= size) missing("fogColor");
    if (fogDensity.size() <= size) missing("fogDensity");
}

void LoadEnvironmentSystem::OnInit() {
    const int v = GetLoadingVariant(useLoadingHere, loadingMaterialIndex, game->Plan().look);
    CheckSetup(v);
    const auto at = static_cast<size_t>(v);
    for (const ChangingMaterialsData& data : changingMaterialsDatas) {
        for (const auto& object : data.objectsToChange) {
            auto* renderer = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
            if (renderer) renderer->SetSharedMaterial(data.materials[at]);
        }
    }
    // Compared, not indexed, so a look without a group just hides the decor of the others. List an
    // object in one group only, as the last group holding it decides.
    for (size_t i = 0; i < switchingObjects.size(); ++i) {
        for (const auto& object : switchingObjects[i].objects) {
            if (object) object->SetActive(i == at);
        }
    }
    engine::RenderSettings& look = engine::RenderSettings::Get();
    look.skyTop = skyBoxes[at].top;
    look.skyHorizon = skyBoxes[at].horizon;
    look.skyBottom = skyBoxes[at].bottom;
    look.fogColor = fogColor[at];
    look.fogDensity = fogDensity[at];
}

}  // namespace Velkor
