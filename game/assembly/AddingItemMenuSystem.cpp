/*
 * Prepares the level's details and moves them in and out of the menu. OnInit picks one prefab set,
 * mounts it on the first enemy, then instantiates the same prefabs and passes the copies to
 * AddItem. RemoveItem reverses AddItem, and both announce the change through EventManager if there
 * is one.
 */
#include "game/assembly/AddingItemMenuSystem.h"

#include <algorithm>

#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "game/assembly/AddingMenuItemComponent.h"
#include "game/assembly/PlaneComponent.h"
#include "game/assembly/SpawningPointsComponent.h"
#include "game/framework/EventManager.h"
#include "game/framework/HapticSystem.h"

namespace Velkor {

int AddingItemMenuSystem::ChooseVariation(int completedLevelCount, int variationCount) {
    // With 3 variations, counts 0, 1 and 2 select that index and 3 upwards draws at random; a
    // negative count becomes 0. OnInit indexes with the result, so it calls this only for a
    // non-empty list.
    if (completedLevelCount < variationCount) return std::max(completedLevelCount, 0);
    return engine::Random::Range(0, variationCount);
}

void AddingItemMenuSystem::OnInit() {
    itemsPrefabs.clear();
    if (!itemsPrefabsVariations.empty()) {
        const int count = static_cast<int>(itemsPrefabsVariations.size());
        const int v = ChooseVariation(player ? player->completedLevelCount : 0, count);
        itemsPrefabs = itemsPrefabsVariations[static_cast<size_t>(v)].itemsPrefabs;
    }
    MountOnEnemies();
    for (const auto& prefab : itemsPrefabs) {
        if (!prefab) continue;
        engine::GameObject* copy = engine::Instantiate(*prefab);
        if (auto* item = copy->GetComponent<AddingMenuItemComponent>()) AddItem(item);
    }
}

void AddingItemMenuSystem::MountOnEnemies() {
    if (!game) return;
    bool first = true;
    for (const auto& enemy : game->enemiesPlanes()) {
        if (!enemy) continue;
        if (auto* points = enemy->GetComponent<SpawningPointsComponent>()) {
            if (first) {
                points->Spawn(itemsPrefabs, 1.0f);
            } else {
                points->Spawn({}, kSmallEnemyScale);
            }
        }
        // Cleared even when this enemy has no spawning points, so the details never pass on to a
        // later enemy. Null entries are skipped above and do not use up the first place.
        first = false;
    }
}

void AddingItemMenuSystem::AddItem(IAddingMenuItem* item) {
    if (!item) return;
    SetColliderEnabled(*item, false);
    mItems.push_back(item);
    item->OnPickup();
    if (EventManager* hub = EventManager::Instance()) hub->ItemAdded(item);
}

bool AddingItemMenuSystem::RemoveItem(IAddingMenuItem* item) {
    const auto it = std::find(mItems.begin(), mItems.end(), item);
    if (it == mItems.end()) return false;
    mItems.erase(it);
    item->OnDrop();
    if (HapticSystem* haptics = HapticSystem::Instance()) haptics->Vibrate();
    // Enabled only after OnDrop, so the item's own collider is still off while OnDrop casts its
    // ray for the hull.
    SetColliderEnabled(*item, true);
    if (EventManager* hub = EventManager::Instance()) hub->ItemRemoved(item);
    return true;
}

void AddingItemMenuSystem::SetColliderEnabled(IAddingMenuItem& item, bool enabled) {
    if (auto* collider = item.ItemObject()->GetComponent<engine::Collider>())
        collider->SetEnabled(enabled);
}

}  // namespace Velkor
