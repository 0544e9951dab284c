#pragma once

#include <vector>

#include "game/assembly/IAddingMenuItem.h"
#include "game/assembly/ItemsPrefabsVariation.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// Takes the detail set the level's plan names, gives the first enemy the same details on its
/// mounting points and fills the menu with hidden copies of them.
class AddingItemMenuSystem : public GameSystem, public IIniting {
public:
    void OnInit() override;

    /// Puts a detail into the menu: collider off, hidden, a slot for it.
    void AddItem(IAddingMenuItem* item);
    /// Takes a detail out of the menu and drops it onto the hull under the pointer; false when it
    /// was not in the menu.
    bool RemoveItem(IAddingMenuItem* item);

    std::vector<ItemsPrefabsVariation> itemsPrefabsVariations;  // the detail sets levels name
    std::vector<engine::Ref<engine::GameObject>> itemsPrefabs;  // the set of this level
    std::vector<IAddingMenuItem*> mItems;                       // details in the menu now

    static constexpr float kSmallEnemyScale = 0.8f;

private:
    void MountOnEnemies(float reloadDelay);
    static void SetColliderEnabled(IAddingMenuItem& item, bool enabled);
};

}  // namespace Velkor
