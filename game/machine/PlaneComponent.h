#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/machine/BallComponent.h"
#include "game/machine/CharacterComponent.h"
#include "game/machine/SpawningObjectComponent.h"

namespace Velkor {

class GunItemComponent;
class AttackItemComponent;
class TopPropellerItemComponent;
class BackPropellerItemComponent;

/// The record of one machine, on its root object: its balls, details, pilot and scene objects.
/// The player's is created when the level starts; enemies' come with their templates.
class PlaneComponent : public engine::Component {
public:
    // Detail registration. Callers pass the component itself (it converts to a Ref where its
    // class is known); the chainsaw also takes the machine's plane index.
    void Add(engine::Ref<GunItemComponent> gun);
    void Add(engine::Ref<AttackItemComponent> chainsaw);
    /// Appends a top propeller; earlier ones keep their places.
    void Add(engine::Ref<TopPropellerItemComponent> propeller);
    void Add(engine::Ref<BackPropellerItemComponent> propeller);
    /// Switches off the gun or top propeller on `child`, if it carries one.
    void RemoveItem(engine::Transform* child);

    /// Drops the ball from the machine and lets it fall.
    void RemoveBall(BallComponent* ball);

    /// The objects of the first top / back propeller (roots of the support check), or null.
    engine::GameObject* FirstTopPropellerObject() const;
    engine::GameObject* FirstBackPropellerObject() const;

    std::vector<engine::Ref<BallComponent>> ballsComponents;
    std::vector<engine::Ref<GunItemComponent>> gunItemComponents;
    std::vector<engine::Ref<AttackItemComponent>> attackItemComponents;
    std::vector<engine::Ref<TopPropellerItemComponent>> topPropellerItemComponents;
    std::vector<engine::Ref<BackPropellerItemComponent>> backPropellerItemComponents;
    engine::Ref<CharacterComponent> characterComponent;
    std::vector<engine::Ref<SpawningObjectComponent>> spawningObjectComponents;
    int planeIndex = 0;  // 0 for the player, 1.. for enemies
};

}  // namespace Velkor
