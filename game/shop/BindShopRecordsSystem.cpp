/*
 * Hands the catalogue to ShopRecords, managers first and default items second, and does neither
 * when no catalogue is set.
 */
#include "game/shop/BindShopRecordsSystem.h"

#include "engine/core/Log.h"
#include "game/shop/ShopRecords.h"

namespace Velkor {

void BindShopRecordsSystem::OnInit() {
    if (!catalogue) {
        engine::Log::Error("BindShopRecordsSystem has no catalogue");
        return;
    }
    ShopRecords::InitManagers(*catalogue, player);
    ShopRecords::GiveDefaultItems(*catalogue);
}

}  // namespace Velkor
