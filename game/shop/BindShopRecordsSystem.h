#pragma once

#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/shop/ShopCatalogue.h"

namespace Velkor {

/// Binds the inventory and the equipment to the player record when its state starts, before
/// any reward is made, and hands out the default items; the shop screen's loader will do the
/// same when it comes.
class BindShopRecordsSystem : public GameSystem, public IIniting {
public:
    void OnInit() override;

    const ShopCatalogue* catalogue = nullptr;  // outlives the scene
};

}  // namespace Velkor
