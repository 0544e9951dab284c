/*
 * Creates the player's PlaneComponent, publishes it as game->playerPlane and instantiates the
 * plan's scene objects beneath it. Once all are placed, each gets a row of connection flags, so
 * spawningObjectComponents and game->objectsConnections share their first index. Drawn lines then
 * turn flags on, and the change to the Game state activates the placed objects. The pilot's model
 * is handled apart: its template is remembered, and the copy can be exchanged whenever a pilot is
 * on the plane.
 */
#include "game/assembly/CreateObjectsOnPlaneSystem.h"

#include <string>

#include "engine/core/Api.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/assembly/CharacterSpawningObjectComponent.h"
#include "game/assembly/CollidersStorage.h"
#include "game/assembly/GunItemComponent.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/ConfigurationError.h"
#include "game/framework/EventManager.h"
#include "game/machine/BallComponent.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void CreateObjectsOnPlaneSystem::OnInit() {
    engine::GameObject* planeObject = engine::GameObject::Create("Plane");
    auto* plane = planeObject->AddComponent<PlaneComponent>();
    game->playerPlane = plane;
    Bootstrap::OnStateChangedEvent.Add([this](EGamestate state) { ActivateOnGameStart(state); },
                                       this);
    spawningObjectComponents.clear();
    for (const LevelPlan::SceneObject& object : game->Plan().sceneObjects) {
        // Valid indices run from 0 to size - 1: with three entries, index 3 throws and the error
        // names spawningObjects[3].
        if (object.index < 0 || static_cast<size_t>(object.index) >= spawningObjects.size())
            throw ConfigurationError::MissingKey(
                "spawningObjects[" + std::to_string(object.index) + "]",
                "CreateObjectsOnPlaneSystem");
        Place(spawningObjects[static_cast<size_t>(object.index)], object.position, *plane);
    }
    // The rows can be sized only after every object is placed, as their length is the object's own
    // check point count. A null component gets an empty row, which keeps the later rows aligned.
    // An object with two check points starts as {false, false}.
    game->objectsConnections.clear();
    for (const auto& component : spawningObjectComponents) {
        const int points = component ? component->CheckPointCount() : 0;
        game->objectsConnections.emplace_back(static_cast<size_t>(points), false);
    }
    EventManager::Instance()->OnDrawLine.Add([this] { CheckConnection(); }, this);
}

void CreateObjectsOnPlaneSystem::Place(const SpawningObject& entry, glm::vec2 position,
                                       PlaneComponent& plane) {
    // An entry without a template is passed over and adds no component, so a position in
    // spawningObjectComponents is not necessarily a position in the plan.
    if (!entry.spawningObject) return;
    engine::GameObject* object = engine::Instantiate(*entry.spawningObject, &plane.transform());
    const glm::vec3 centre = surface ? surface->Position() : glm::vec3(0.0f);
    // Plan positions are offsets: a surface centre of (2, 1) and a position of (0.5, -1) give
    // (2.5, 0, 0). Depth is set to 0 whatever the surface's own z is.
    object->transform().SetPosition({centre.x + position.x, centre.y + position.y, 0.0f});
    spawningObjectComponents.emplace_back(object->GetComponent<SpawningObjectComponent>());
    CheckComponents(*object, plane);
    // A gun carried by a part of the object joins the machine too (one that is the object's own
    // detail joined it above).
    auto* gun = object->GetComponentInChildren<GunItemComponent>(true);
    // The test for the object itself keeps a gun on the root from being added a second time after
    // CheckComponents.
    if (gun && gun->gameObject() != object) plane.Add(gun);
}

void CreateObjectsOnPlaneSystem::OnDispose() {
    Bootstrap::OnStateChangedEvent.RemoveOwner(this);
    if (EventManager* hub = EventManager::Instance()) hub->OnDrawLine.RemoveOwner(this);
}

// Both subscriptions capture this object, so they are removed on destruction as well.
void CreateObjectsOnPlaneSystem::OnDestroy() { OnDispose(); }

void CreateObjectsOnPlaneSystem::CheckComponents(engine::GameObject& object,
                                                 PlaneComponent& plane) {
    if (auto* pilot = object.GetComponent<CharacterComponent>()) {
        // The pilot must be stored on the plane first, because both model methods look it up
        // there. Removing before placing clears the model the pilot's template brought along.
        plane.characterComponent = pilot;
        RemoveCharacterModel();
        PlaceCharacterModel();
    }
    // A detail standing on the surface (a propeller) is the machine's only one of its kind so
    // far.
    if (auto* detail = object.GetComponent<DetailComponent>()) plane.Replace(detail);
    if (auto* component = object.GetComponent<SpawningObjectComponent>()) {
        plane.spawningObjectComponents.emplace_back(component);
    }
}

void CreateObjectsOnPlaneSystem::SetCharacterModel(engine::GameObject* model) {
    // The template is kept even when there is no pilot yet; the two calls below then do nothing,
    // and CheckComponents places the model once the pilot arrives.
    _chracterModel = model;
    RemoveCharacterModel();
    PlaceCharacterModel();
}

void CreateObjectsOnPlaneSystem::RemoveCharacterModel() {
    // The game pointer is tested too, so a model can be chosen before the machine record exists.
    PlaneComponent* plane = game ? game->playerPlane.get() : nullptr;
    CharacterComponent* pilot = plane ? plane->characterComponent.get() : nullptr;
    if (!pilot) return;
    if (engine::Animator* animator = pilot->Animator()) {
        engine::Destroy(animator->gameObject());
    } else if (placedModel) {
        engine::Destroy(placedModel.get());  // a model without an animator goes all the same
    }
    placedModel = nullptr;
}

void CreateObjectsOnPlaneSystem::PlaceCharacterModel() {
    PlaneComponent* plane = game ? game->playerPlane.get() : nullptr;
    CharacterComponent* pilot = plane ? plane->characterComponent.get() : nullptr;
    if (!pilot || !_chracterModel) return;
    engine::GameObject* model = engine::Instantiate(*_chracterModel, &pilot->transform());
    // Remembered for RemoveCharacterModel, which needs it when the model has no animator to be
    // found by.
    placedModel = model;
    // The pilot's references pointed into the old model, so each is aimed at the new copy:
    // animator, body mesh and, through the stand, the ragdoll colliders.
    pilot->SetAnimator(model->GetComponentInChildren<engine::Animator>(true));
    pilot->SetBodyMeshRenderer(model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true));
    if (auto* stand = pilot->gameObject()->GetComponent<CharacterSpawningObjectComponent>()) {
        stand->SetCollidersStorage(model->GetComponentInChildren<CollidersStorage>(true));
        stand->GatherRenderers();  // the highlight reaches the new model
    }
}

void CreateObjectsOnPlaneSystem::ActivateOnGameStart(EGamestate state) {
    // Other state changes arrive here as well and are ignored.
    if (state != EGamestate::Game) return;
    for (const auto& component : spawningObjectComponents) {
        if (component) component->ActivateInGame();
    }
}

void CreateObjectsOnPlaneSystem::CheckConnection() {
    auto& flags = game->objectsConnections;
    for (size_t i = 0; i < spawningObjectComponents.size() && i < flags.size(); ++i) {
        const SpawningObjectComponent* object = spawningObjectComponents[i].get();
        if (!object) continue;
        for (size_t k = 0; k < flags[i].size(); ++k) {
            // A flag only ever goes from false to true here: once a zone has held a ball its point
            // stays connected, and the zone is not searched again.
            if (!flags[i][k] && !object->BallsInZone(static_cast<int>(k)).empty())
                flags[i][k] = true;
        }
    }
}

void CreateObjectsOnPlaneSystem::SetSpawningObjectsConnection() {
    for (const auto& component : spawningObjectComponents) {
        if (component) component->WeldBallsInZones();
    }
}

}  // namespace Velkor
