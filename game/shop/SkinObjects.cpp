/*
 * Looks skin objects up with find instead of the index operator, so asking for an unknown key
 * gives null and adds no entry.
 */
#include "game/shop/SkinObjects.h"

namespace Velkor {

std::shared_ptr<engine::Material> SkinObjects::MaterialOf(const std::string& itemKey) const {
    const auto it = materials.find(itemKey);
    return it == materials.end() ? nullptr : it->second;
}

engine::GameObject* SkinObjects::ModelOf(const std::string& itemKey) const {
    const auto it = models.find(itemKey);
    return it == models.end() ? nullptr : it->second.get();
}

}  // namespace Velkor
