/*
 * Finds the picture for a name made of a folder and a kind, such as "coins/icon" or
 * "skins/a/fill". Coins are drawn straight away; a skin is looked up in the catalogue and drawn
 * from its own look by SkinIcons. A name that fits neither, or an item not found, gives null.
 */
#include "game/scene/SkinPictures.h"

#include <algorithm>
#include <variant>

#include "engine/ui/SpriteFactory.h"
#include "game/scene/SkinIcons.h"

namespace Velkor::Screens {

namespace {

using engine::ui::SpriteFactory;
using engine::ui::SpriteRef;

// The outline round a reward's progress fill: a ring, tinted by the panel.
SpriteRef Outline(int size) { return SpriteFactory::Ring(size, std::max(2, size / 16)); }

// The outline is the same for any item, while "icon" and "fill" both give the skin's full picture.
SpriteRef ItemPicture(const ShopItemData& item, const std::string& which, int size) {
    if (which == "outline") return Outline(size);
    if (which != "icon" && which != "fill") return nullptr;
    if (const auto* material = std::get_if<BallSkinMaterial>(&item.ItemObject()))
        return SkinIcons::Ball(size, *material);
    if (const auto* model = std::get_if<PilotSkinModel>(&item.ItemObject()))
        return SkinIcons::Pilot(size, *model);
    return nullptr;
}

}  // namespace

SpriteRef SkinPictures::Find(const std::string& name, const ShopCatalogue& catalogue, int size) {
    // Splits at the last slash, so an item's id may hold slashes itself: "skins/a/b/icon" asks for
    // item "a/b".
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos) return nullptr;
    const std::string folder = name.substr(0, slash), which = name.substr(slash + 1);
    if (folder == "coins") {
        if (which == "outline") return Outline(size);
        return SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, size);
    }
    if (!folder.starts_with("skins/")) return nullptr;
    // Skips the six characters of "skins/".
    const ShopItemData* item = catalogue.FindItem(folder.substr(6));
    return item ? ItemPicture(*item, which, size) : nullptr;
}

}  // namespace Velkor::Screens
