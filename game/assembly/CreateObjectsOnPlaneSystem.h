#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/assembly/SpawningObject.h"
#include "game/framework/EGamestate.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IIniting.h"
#include "game/machine/SpawningObjectComponent.h"

namespace Velkor {

class PlaneComponent;

/// Creates the player's machine record and places the scene objects the level's plan names (the
/// pilot, the feet, any propeller stand) on the drawing surface; tests their check zones for balls
/// while drawing and welds the balls found there when the battle starts. Starts before every system
/// that reads the machine record.
class CreateObjectsOnPlaneSystem : public GameSystem, public IIniting, public IDisposing {
public:
    void OnInit() override;
    void OnDispose() override;

    /// Replaces the pilot's model with a copy of `model`.
    void SetCharacterModel(engine::GameObject* model);
    /// Flags every check point whose zone holds a ball.
    void CheckConnection();
    /// Welds every ball lying in a check zone to that zone's scene object.
    void SetSpawningObjectsConnection();

    const std::vector<engine::Ref<SpawningObjectComponent>>& SpawningObjectComponents() const {
        return spawningObjectComponents;
    }

    // Scene set-up.
    std::vector<SpawningObject> spawningObjects;  // the plan names them by index
    engine::Ref<engine::Transform> surface;       // places are from its centre; none: the origin

    void OnDestroy() override;

private:
    void Place(const SpawningObject& entry, glm::vec2 position, PlaneComponent& plane);
    void CheckComponents(engine::GameObject& object, PlaneComponent& plane);
    void RemoveCharacterModel();
    void PlaceCharacterModel();
    void ActivateOnGameStart(EGamestate state);

    std::vector<engine::Ref<SpawningObjectComponent>> spawningObjectComponents;
    engine::Ref<engine::GameObject> _chracterModel;  // pilot model template
    engine::Ref<engine::GameObject> placedModel;
};

}  // namespace Velkor
