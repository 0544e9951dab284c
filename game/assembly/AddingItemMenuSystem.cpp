/*
 * Sets up the level's details and keeps the list of those in the menu. OnInit picks the detail set
 * first, because both the enemies' mounting points and the menu copies are made from itemsPrefabs.
 * Afterwards AddItem and RemoveItem move single details in and out and announce each change
 * through the EventManager, if there is one.
 */
#include "game/assembly/AddingItemMenuSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "game/assembly/AddingMenuItemComponent.h"
#include "game/assembly/SpawningPointsComponent.h"
#include "game/framework/ConfigurationError.h"
#include "game/framework/EventManager.h"
#include "game/framework/HapticSystem.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void AddingItemMenuSystem::OnInit() {
    itemsPrefabs.clear();
    const LevelPlan& plan = game->Plan();
    if (!itemsPrefabsVariations.empty()) {
        // With two variations, sets 0 and 1 are accepted, while -1 or 2 throws. With no variations
        // at all this is skipped and the menu stays empty.
        if (plan.detailSet < 0 ||
            static_cast<size_t>(plan.detailSet) >= itemsPrefabsVariations.size())
            throw ConfigurationError::MissingKey(
                "itemsPrefabsVariations[" + std::to_string(plan.detailSet) + "]",
                "AddingItemMenuSystem");
        itemsPrefabs = itemsPrefabsVariations[static_cast<size_t>(plan.detailSet)].itemsPrefabs;
    }
    MountOnEnemies(plan.enemyFlight.reloadDelay);
    for (const auto& prefab : itemsPrefabs) {
        if (!prefab) continue;
        engine::GameObject* copy = engine::Instantiate(*prefab);
        if (auto* item = copy->GetComponent<AddingMenuItemComponent>()) AddItem(item);
    }
}

void AddingItemMenuSystem::MountOnEnemies(float reloadDelay) {
    bool first = true;
    for (const auto& enemy : game->enemiesPlanes()) {
        if (!enemy) continue;
        if (auto* points = enemy->GetComponent<SpawningPointsComponent>()) {
            if (first) {
                points->reloadDelay = reloadDelay;
                points->Spawn(itemsPrefabs, 1.0f);
            } else {
                points->Spawn({}, kSmallEnemyScale);
            }
        }
        // Null entries do not count as the first enemy, but a plane without mounting points does.
        // Later enemies get an empty detail list and the smaller scale.
        first = false;
    }
}

void AddingItemMenuSystem::AddItem(IAddingMenuItem* item) {
    if (!item) return;
    SetColliderEnabled(*item, false);
    mItems.push_back(item);
    item->OnPickup();
    // Announced last, so listeners find the item already listed and hidden.
    if (EventManager* hub = EventManager::Instance()) hub->ItemAdded(item);
}

bool AddingItemMenuSystem::RemoveItem(IAddingMenuItem* item) {
    const auto it = std::find(mItems.begin(), mItems.end(), item);
    if (it == mItems.end()) return false;
    mItems.erase(it);
    item->OnDrop();
    if (HapticSystem* haptics = HapticSystem::Instance()) haptics->Vibrate();
    // Switched on only after OnDrop, which casts a ray under the pointer, so the detail's own
    // collider is not in its way.
    SetColliderEnabled(*item, true);
    if (EventManager* hub = EventManager::Instance()) hub->ItemRemoved(item);
    return true;
}

void AddingItemMenuSystem::SetColliderEnabled(IAddingMenuItem& item, bool enabled) {
    if (auto* collider = item.ItemObject()->GetComponent<engine::Collider>())
        collider->SetEnabled(enabled);
}

}  // namespace Velkor
