#include "game/scene/DrawingSurfaceBuilder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/framework/CameraInstaller.h"
#include "game/scene/SolidObjects.h"

namespace Velkor {

namespace {

constexpr int kLayerCount = 32;

engine::Camera* BuildCamera(const DrawingSurfaceData::CameraFraming& framing) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition(framing.position);
    go->transform().SetEulerAngles(framing.rotation);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->fieldOfView = framing.fieldOfView;
    camera->clearFlags = engine::CameraClear::Sky;
    // Framed for a portrait phone; wider or narrower screens keep the surface's width in view.
    auto* installer = go->AddComponent<CameraInstaller>();
    installer->targetResolution = framing.designResolution;
    installer->cameras = {camera};
    return camera;
}

// A trigger box over the surface's scaled unit cube on a layer that touches no other: the drawing's
// rays find the surface, the balls pass through it.
void AddSurfaceCollider(engine::GameObject& surface, int layer) {
    surface.SetLayer(layer);
    surface.AddComponent<engine::BoxCollider>(glm::vec3(1.0f))->SetIsTrigger(true);
    for (int other = 0; other < kLayerCount; ++other)
        engine::Physics::IgnoreLayerCollision(layer, other);
}

engine::GameObject* BuildSurface(const DrawingSurfaceData::Surface& surface) {
    engine::MeshRenderer* renderer = SolidObjects::Solid(
        "DrawingSurface", engine::Mesh::CreateBox(), SolidObjects::Lit(surface.color),
        surface.centre, glm::vec3(surface.size, surface.thickness));
    engine::GameObject* go = renderer->gameObject();
    AddSurfaceCollider(*go, surface.layer);
    return go;
}

}  // namespace

void DrawingSurfaceBuilder::Build(const DrawingSurfaceData& data, GameSceneParts& parts) {
    parts.camera = BuildCamera(data.camera);
    parts.drawingSurface = BuildSurface(data.surface);
}

}  // namespace Velkor
