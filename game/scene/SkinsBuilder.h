#pragma once

#include <memory>

#include "game/catalogue/ShopCatalogue.h"
#include "game/shop/SkinLooks.h"

namespace Velkor {

struct GameSceneParts;

/// What the skin systems of the scene are given: the look of every catalogue skin.
struct SkinsSceneParts {
    std::shared_ptr<SkinLooks> looks;
};

/// Makes a ball material for every ball skin and a pilot model template for every pilot skin of
/// the catalogue.
class SkinsBuilder {
public:
    static void Build(const ShopCatalogue& catalogue, GameSceneParts& parts);
};

}  // namespace Velkor
