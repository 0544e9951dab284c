/*
 * Walks the items of the catalogue's databases once and turns each skin into something the scene
 * can show: a ball skin becomes a material, a pilot skin a model object. Both are filed in one
 * SkinLooks under the item's key, which the scene then shares through parts.skins.looks. The
 * templates in parts must be set before Build runs, since pilot models are made from them.
 */
#include "game/scene/SkinsBuilder.h"

#include <variant>

#include "game/scene/GameSceneParts.h"
#include "game/scene/SceneObjectModels.h"
#include "game/scene/SolidObjects.h"

namespace Velkor {

namespace {

engine::SurfacePattern SurfaceOf(EBallPattern pattern) {
    using P = EBallPattern;
    using S = engine::SurfacePattern;
    switch (pattern) {
        case P::Plain: return S::None;
        case P::Stripes: return S::Stripes;
        case P::Dots: return S::Dots;
        case P::Wedges: return S::Wedges;
        case P::Band: return S::Band;
        case P::Checker: return S::Checker;
        case P::Swirl: return S::Swirl;
    }
    // A value that no case matches is drawn without a pattern.
    return S::None;
}

std::shared_ptr<engine::Material> BallMaterial(const std::string& key,
                                               const BallSkinMaterial& skin) {
    auto material = SolidObjects::Lit(skin.color);
    material->materialName = key;
    material->SetGlossiness(skin.gloss);
    // A plain skin skips this call, so its patternColor has no effect.
    if (skin.pattern != EBallPattern::Plain)
        material->SetPattern(SurfaceOf(skin.pattern), skin.patternColor);
    return material;
}

}  // namespace

void SkinsBuilder::Build(const ShopCatalogue& catalogue, GameSceneParts& parts) {
    const auto& dbs = catalogue.shopItemDBs;
    // The first two databases supply the keys in this order, so reordering the catalogue changes
    // what SkinLooks is given.
    auto looks = std::make_shared<SkinLooks>(dbs.at(0)->DBKey(), dbs.at(1)->DBKey());
    for (const auto& db : dbs) {
        for (const ShopItemData& item : db->GetElements()) {
            const ShopItemObject& object = item.ItemObject();
            // An item holding neither kind of skin is passed over.
            if (const auto* skin = std::get_if<BallSkinMaterial>(&object)) {
                looks->AddBallMaterial(item.ItemKey(), BallMaterial(item.ItemKey(), *skin));
            } else if (const auto* model = std::get_if<PilotSkinModel>(&object)) {
                engine::GameObject* pilot = SceneObjectModels::Pilot(*parts.templates, *model);
                pilot->SetName("PilotModel " + item.ItemKey());
                looks->AddPilotModel(item.ItemKey(), pilot);
            }
        }
    }
    parts.skins.looks = std::move(looks);
}

}  // namespace Velkor
