#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "game/catalogue/ShopCatalogue.h"

namespace Velkor::Screens {

/// The pictures rewards and catalogue entries name, drawn in code from the item's own look:
/// "skins/<key>/icon", ".../fill" (the reward picture) and ".../outline", and the coin's
/// "coins/icon", "coins/fill", "coins/outline".
class SkinPictures {
public:
    /// The picture called `name`, `size` pixels square; nothing for a name no item has.
    static engine::ui::SpriteRef Find(const std::string& name, const ShopCatalogue& catalogue,
                                      int size);
};

}  // namespace Velkor::Screens
