/*
 * Puts a UI marker over each check point of the objects on the player's plane and switches its
 * picture from game->objectsConnections, which is only read here. OnInit builds the markers from
 * the plane's object list, so game->playerPlane must be filled before it runs. From then on
 * OnDrawLine triggers CheckConnection, while OnUpdate projects the check points to the screen
 * again. Markers and flags are both addressed as [object][point]. The first connected point of an
 * object also starts its highlight, a set of tweens that run on without further calls.
 */
#include "game/assembly/CheckObjectsConnectionSystem.h"

#include "engine/anim/Tween.h"
#include "engine/core/Api.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"
#include "game/machine/SpawningObjectComponent.h"

namespace Velkor {

namespace {

// The same width goes under three property names, so that a shader reading any one of them
// receives it.
void SetOutline(engine::Material& material, float width) {
    material.SetFloat("#OUTLINE# Outline Width", width);
    material.SetFloat("_Outline", width);
    material.SetFloat("_OutlineWidth", width);
}

// The lambdas share ownership of the material, so it stays alive for as long as the tween keeps
// them.
engine::Tween TweenColor(engine::MeshRenderer& renderer, const engine::Color& to, float seconds) {
    std::shared_ptr<engine::Material> material = renderer.material();
    return engine::Tween::Color([material] { return material->color(); },
                                [material](const glm::vec4& c) { material->SetColor(c); }, to,
                                seconds)
        .SetTarget(renderer.gameObject());
}

}  // namespace

void CheckObjectsConnectionSystem::OnInit() {
    CreateMarkers();
    EventManager::Instance()->OnDrawLine.Add([this] { CheckConnection(); }, this);
}

void CheckObjectsConnectionSystem::OnDispose() {
    if (EventManager* hub = EventManager::Instance()) hub->OnDrawLine.RemoveOwner(this);
}

// The subscription captures this object, so it is removed on destruction too, even if nobody
// called OnDispose before.
void CheckObjectsConnectionSystem::OnDestroy() { OnDispose(); }

void CheckObjectsConnectionSystem::CreateMarkers() {
    checkConnectionUIs.clear();
    PlaneComponent* plane = game->playerPlane.get();
    engine::Transform* parent = screen ? screen->CheckConnectionParent() : nullptr;
    if (!plane || !markerTemplate) return;
    for (const auto& object : plane->spawningObjectComponents) {
        // The row is added before the null test, so row i keeps matching object i of the plane's
        // list; a null object simply has an empty row.
        auto& markers = checkConnectionUIs.emplace_back();
        if (!object) continue;
        for (const auto& point : object->pointToCheckConnections) {
            engine::GameObject* copy = engine::Instantiate(*markerTemplate, parent);
            copy->SetActive(true);
            auto* marker = copy->GetComponent<CheckConnectionUIComponent>();
            if (!marker) continue;
            marker->spawningObject = object.get();
            marker->checkPoint = point.get();
            // A null check point still gets a marker and keeps its place in the row; it is just
            // not positioned, here or in OnUpdate.
            if (point) PlaceMarker(*marker, *point);
            markers.emplace_back(marker);
        }
    }
}

void CheckObjectsConnectionSystem::PlaceMarker(CheckConnectionUIComponent& marker,
                                               const engine::Transform& point) const {
    if (!mainCamera) return;
    glm::vec3 onScreen = mainCamera->WorldToScreenPoint(point.Position());
    // The projection's depth is of no use to a screen marker, so z is flattened to 0.
    onScreen.z = 0.0f;
    marker.transform().SetPosition(onScreen);
}

void CheckObjectsConnectionSystem::OnUpdate() {
    for (const auto& markers : checkConnectionUIs) {
        for (const auto& marker : markers) {
            if (marker && marker->checkPoint) PlaceMarker(*marker, *marker->checkPoint);
        }
    }
}

void CheckObjectsConnectionSystem::CheckConnection() {
    const auto& flags = game->objectsConnections;
    // Both loops stop at the shorter list: with three flag rows and two marker rows, only rows 0
    // and 1 are visited.
    for (size_t i = 0; i < flags.size() && i < checkConnectionUIs.size(); ++i) {
        for (size_t k = 0; k < flags[i].size() && k < checkConnectionUIs[i].size(); ++k) {
            CheckConnectionUIComponent* marker = checkConnectionUIs[i][k].get();
            if (!marker) continue;
            if (flags[i][k]) {
                marker->Connected();
                ShowConnecting(*marker);
            } else {
                marker->Disconnected();
            }
        }
    }
}

void CheckObjectsConnectionSystem::ShowConnecting(CheckConnectionUIComponent& marker) {
    SpawningObjectComponent* object = marker.spawningObject.get();
    // CheckConnection comes here for every connected marker on every drawn line, so wasScaled lets
    // the highlight run once per object. A second start in mid-swell would also remember the
    // enlarged scale as the normal one.
    if (!object || object->wasScaled) return;
    object->wasScaled = true;
    engine::Transform& body = object->transform();
    const glm::vec3 remembered = body.LocalScale();
    engine::Tween::Scale(body, remembered * kSwell, 0.4f).OnComplete([&body, remembered] {
        engine::Tween::Scale(body, remembered, 0.4f);
    });
    // The materials are gathered first so that one number tween can drive the outline of all of
    // them in step.
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const auto& renderer : object->meshRenderers) {
        if (!renderer) continue;
        TweenColor(*renderer, engine::colors::kGreen, 0.4f);
        materials.push_back(renderer->material());
    }
    // The outline grows from 0 to 7 and stays there; unlike scale and colour, it has no way back
    // in this method.
    engine::Tween::Number(0.0f, kOutlineWidth, 0.4f, [materials](float width) {
        for (const auto& material : materials) SetOutline(*material, width);
    }).SetTarget(object->gameObject());
    engine::Ref<SpawningObjectComponent> held = object;
    // This tween changes nothing and serves as a timer. Its 0.42 s outlast the 0.4 s turn to green
    // by a little, so the two colour tweens do not overlap; the start colours are back after about
    // 0.82 s.
    engine::Tween::Number(0.0f, 1.0f, 0.42f, [](float) {})
        .SetTarget(object->gameObject())
        .OnComplete([held] {
            // The object may be gone by the time the timer ends, hence the Ref and this test.
            if (!held) return;
            for (size_t r = 0; r < held->meshRenderers.size(); ++r) {
                // Start colours are matched to renderers by index; a renderer without a stored
                // colour gets no tween back.
                if (held->meshRenderers[r] && r < held->startColors.size()) {
                    TweenColor(*held->meshRenderers[r], held->startColors[r], 0.4f);
                }
            }
        });
}

}  // namespace Velkor
