/*
 * Turns the loaded details data into scene templates and stores them in `parts.details`. Build
 * first takes the size and layer of the hull's balls, then makes one template per detail, and lets
 * each level's set point to those templates by name. The menu slot is built separately as a
 * hierarchy whose drag component holds the images and the label it works with.
 */
#include "game/scene/DetailsBuilder.h"

#include <map>

#include "engine/ui/SpriteFactory.h"
#include "game/assembly/AddingMenuItemComponent.h"
#include "game/assembly/ItemDragHandlerComponent.h"
#include "game/scene/DetailModels.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/UiKit.h"

namespace Velkor {

namespace {
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::SpriteFactory;
using namespace Screens;
namespace P = Palette;

constexpr int kIconSize = 112;

// Gives a null sprite when the detail has no kind or the kind has no icon function.
engine::ui::SpriteRef IconOf(const DetailDefinition& detail) {
    return detail.kind && detail.kind->icon ? detail.kind->icon(kIconSize) : nullptr;
}

// Returns its argument so that an image can be created, hidden and stored in one expression.
Image* Hidden(Image* image) {
    image->gameObject()->SetActive(false);
    return image;
}

}  // namespace

void DetailsBuilder::Build(const DetailsData& data, GameSceneParts& parts) {
    DetailsSceneParts& built = parts.details;
    const engine::GameObject* ball = parts.ballTemplate;
    // The ball's x scale stands for its diameter, which takes the ball to be scaled evenly.
    const float ballSize = ball ? ball->transform().LocalScale().x : kDefaultBallSize;
    // A mask with one bit per layer: the default layer 9 gives 1 << 9 = 512.
    built.ballLayerMask = 1 << (ball ? ball->Layer() : kDefaultBallLayer);

    std::map<std::string, engine::GameObject*> templates;
    for (const DetailDefinition& detail : data.details) {
        engine::GameObject* prefab =
            DetailModels::Build(detail, IconOf(detail), ballSize, parts.templates);
        prefab->GetComponent<AddingMenuItemComponent>()->dropMask = built.ballLayerMask;
        // Keyed by name, so a second detail of the same name would take the place of the first in
        // the level sets.
        templates[detail.name] = prefab;
    }
    for (const auto& level : data.levels) {
        // Levels share the templates rather than copying them. `at` throws on a name that has no
        // template, so every name in a set must be among `data.details`.
        ItemsPrefabsVariation& variation = built.variations.emplace_back();
        for (const std::string& name : level.itemsPrefabs)
            variation.itemsPrefabs.emplace_back(templates.at(name));
    }
    built.slotTemplate = BuildSlotTemplate(parts.templates);
    built.enemy = data.enemy;
}

engine::GameObject* DetailsBuilder::BuildSlotTemplate(engine::Transform* templates) {
    RectTransform* slot = Place("Slot", templates, kCentre, kCentre, {0, 0}, {150, 170});
    AddImage(slot, SpriteFactory::RoundedRect(30), P::kPanelTint);
    RectTransform* icon = Place("Icon", T(slot), kTop, kCentre, {0, -66}, {112, 112});
    auto* drag = icon->gameObject()->AddComponent<ItemDragHandlerComponent>();
    drag->icon = AddImage(icon, nullptr, P::kWhite, true);
    drag->icon->SetPreserveAspect(true);
    // Both rings start inactive and fully transparent. As children of the icon they move along
    // with it, as do the label and the lock.
    drag->circelToDrag =
        Hidden(AddImage(Place("Ring", T(icon), kCentre, kCentre, {0, 0}, {230, 230}),
                        SpriteFactory::Ring(230, 14), glm::vec4(0.0f)));
    drag->smallCircelToDrag =
        Hidden(AddImage(Place("SmallRing", T(icon), kCentre, kCentre, {0, 0}, {120, 120}),
                        SpriteFactory::Ring(120, 10), glm::vec4(0.0f)));
    RectTransform* label = Place("DragName", T(icon), kCentre, kCentre, {0, 150}, {300, 60});
    drag->label = AddText(label, "", 44, P::kWhite, engine::ui::Text::Anchor::MiddleCenter, true,
                          P::kBlueEdge);
    label->gameObject()->SetActive(false);
    drag->_lockImage = IconImage(T(icon), kTopRight, kCentre, {-4, -4}, 52,
                                 SpriteFactory::MakeIcon(SpriteFactory::Icon::Lock, 52), P::kInk)
                           ->gameObject()
                           ->GetComponent<Image>();
    AddImage(Fill("Frame", T(slot)), SpriteFactory::RoundedRect(30, 6), P::kBlue);
    return slot->gameObject();
}
}  // namespace Velkor
