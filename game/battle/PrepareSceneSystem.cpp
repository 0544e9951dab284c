/*
 * Switches the scene from drawing to fighting: the grounds stay hidden from Awake until OnInit,
 * which starts the surface's flight and clears the outlines without waiting for the flight to end.
 */
#include "game/battle/PrepareSceneSystem.h"

#include "engine/anim/Tween.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void PrepareSceneSystem::Awake() { ShowGrounds(false); }

void PrepareSceneSystem::OnInit() {
    if (planeToSpawn) {
        engine::Transform* surface = planeToSpawn.get();
        // The target is relative to the present place: a surface at height 2 rises to 82. The
        // completion callback holds a raw pointer, so the surface must outlive the flight.
        engine::Tween::Position(*surface, surface->Position() + glm::vec3(0.0f, kFlyHeight, 0.0f),
                                kFlyTime)
            .OnComplete([surface] { surface->gameObject()->SetActive(false); });
    }
    ShowGrounds(true);
    RemoveOutlines();
}

void PrepareSceneSystem::ShowGrounds(bool shown) {
    for (const auto& ground : grounds) {
        if (ground) ground->SetActive(shown);
    }
}

void PrepareSceneSystem::RemoveOutlines() {
    if (!game || !game->playerPlane) return;
    for (const auto& object : game->playerPlane->spawningObjectComponents) {
        if (!object) continue;
        for (const auto& renderer : object->meshRenderers) {
            const auto& material = renderer ? renderer->material() : nullptr;
            if (!material) continue;
            // All three property names are zeroed on every material found.
            for (const char* property : {"#OUTLINE# Outline Width", "_Outline", "_OutlineWidth"})
                material->SetFloat(property, 0.0f);
        }
    }
}

}  // namespace Velkor
