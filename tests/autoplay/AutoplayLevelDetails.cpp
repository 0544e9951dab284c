/*
 * Turns the level sets' detail names into template objects and sets up the system that drags
 * details. Variations matches names to definitions and asks DetailTemplate for the objects, which
 * builds one, with its icon from IconOf, only when the resource lookup finds none. AddDragging
 * works apart from that, on the state, camera and menu it is given.
 */
#include "tests/autoplay/AutoplayLevelDetails.h"

#include "engine/core/Api.h"
#include "game/assembly/AddingItemMenuSystem.h"
#include "game/assembly/AddingMenuItemComponent.h"
#include "game/assembly/CheckDraggingItemSystem.h"
#include "game/assembly/DetailModels.h"
#include "game/scene/SceneStartup.h"
#include "game/scene/ScreenIcons.h"
#include "tests/autoplay/AutoplayLevel.h"

namespace AutoplayLevel {

namespace {

using namespace Velkor;

engine::ui::SpriteRef IconOf(EDetailKind kind) {
    switch (kind) {
        case EDetailKind::Gun: return Screens::Icons::Gun(112);
        case EDetailKind::Chainsaw: return Screens::Icons::Saw(112);
        case EDetailKind::TopPropeller: return Screens::Icons::TopPropeller(112);
        case EDetailKind::BackPropeller: return Screens::Icons::BackPropeller(112);
    }
    return nullptr;
}

engine::GameObject* DetailTemplate(const DetailDefinition& detail) {
    // A template found here is returned as it is; the drop mask below is set only on one built
    // now.
    engine::GameObject* templ = engine::Resources::Load(DetailModels::TemplatePath(detail.name));
    if (templ) return templ;
    templ = DetailModels::BuildTemplate(detail, IconOf(detail.kind), kBallSize);
    // Dropped over another detail, it still lands on the ball beneath.
    templ->GetComponent<AddingMenuItemComponent>()->dropMask = 1 << kBallLayer;
    return templ;
}

}  // namespace

std::vector<ItemsPrefabsVariation> Variations(const std::vector<DetailDefinition>& details,
                                              const DetailsAsset::LevelSets& levels) {
    std::vector<ItemsPrefabsVariation> variations;
    // A set without a match still adds an empty variation, so index i in the result stays level
    // set i.
    for (const auto& names : levels) {
        ItemsPrefabsVariation variation;
        for (const std::string& name : names) {
            for (const DetailDefinition& detail : details) {
                // An undefined name adds nothing and a repeated one adds again: {A, X, A} with
                // only A defined, once, gives two entries.
                if (detail.name == name)
                    variation.itemsPrefabs.emplace_back(DetailTemplate(detail));
            }
        }
        variations.push_back(std::move(variation));
    }
    return variations;
}

void AddDragging(GameStateSetuper& state, const engine::Ref<engine::Camera>& camera,
                 AddingItemMenuSystem* menu) {
    auto* dragging =
        SceneStartup::AddSystem<CheckDraggingItemSystem>(state, "CheckDraggingItemSystem");
    // A bit mask, not an index: layer 3 would be stored as 8.
    dragging->ballLayer = 1 << kBallLayer;
    dragging->mainCamera = camera;
    dragging->addingItemMenuSystem = menu;
}

}  // namespace AutoplayLevel
