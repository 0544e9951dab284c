/*
 * SetKey refuses a key while the variant still holds std::monostate, its initial alternative.
 */
#include "game/catalogue/ShopItemData.h"

namespace Velkor {

void ShopItemData::SetKey(std::string_view value) {
    if (std::holds_alternative<std::monostate>(itemData)) return;
    key = std::string(value);
}

}  // namespace Velkor
