/*
 * Holds references to the template's components, gathered by GetComponents; until that runs,
 * Components returns an empty list, and destroyed components are left out.
 */
#include "game/framework/pooling/Pool.h"

namespace Velkor::Pooling {

std::vector<engine::Component*> Pool::Components() const {
    std::vector<engine::Component*> out;
    for (const auto& c : cachedComponents_) {
        if (c) out.push_back(c.get());
    }
    return out;
}

void Pool::GetComponents() {
    cachedComponents_.clear();
    if (!prefab_) return;
    for (engine::Component* c : prefab_->GetComponents<engine::Component>()) {
        cachedComponents_.emplace_back(c);
    }
}

}  // namespace Velkor::Pooling
