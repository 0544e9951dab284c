#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// Objects whose material changes with the look of the level: one material per look.
struct ChangingMaterialsData {
    std::vector<engine::Ref<engine::GameObject>> objectsToChange;  // each with a mesh renderer
    std::vector<std::shared_ptr<engine::Material>> materials;
};

/// The objects that belong to one look (clouds of one, hills of the other).
struct SwitchingObjects {
    std::vector<engine::Ref<engine::GameObject>> objects;
};

/// The sky of one look, as the cameras clear to it.
struct SkyBox {
    engine::Color top{1.0f}, horizon{1.0f}, bottom{1.0f};
};

/// Dresses the level in the look its plan names: ground materials, its own decor, sky and fog,
/// unless the scene fixes one look for every level.
class LoadEnvironmentSystem : public GameSystem, public IIniting {
public:
    void OnInit() override;

    /// The look of a level whose plan names `plannedLook`.
    static int GetLoadingVariant(bool useLoadingHere, int loadingMaterialIndex, int plannedLook);

    bool useLoadingHere = true;
    int loadingMaterialIndex = 0;
    std::vector<ChangingMaterialsData> changingMaterialsDatas;
    std::vector<SwitchingObjects> switchingObjects;
    std::vector<SkyBox> skyBoxes;
    std::vector<engine::Color> fogColor;
    std::vector<float> fogDensity;

private:
    /// Stops start-up when some part of the look has no entry for `variant`.
    void CheckSetup(int variant) const;
};

}  // namespace Velkor
