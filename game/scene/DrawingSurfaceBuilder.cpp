#include "game/scene/DrawingSurfaceBuilder.h"

#include "game/framework/CameraInstaller.h"
#include "game/scene/DrawingSurfacePhysics.h"
#include "game/scene/SolidObjects.h"

namespace Velkor {

namespace {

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

engine::GameObject* BuildSurface(const DrawingSurfaceData::Surface& surface) {
    engine::MeshRenderer* renderer = SolidObjects::Solid(
        "DrawingSurface", engine::Mesh::CreateBox(), SolidObjects::Lit(surface.color),
        surface.centre, glm::vec3(surface.size, surface.thickness));
    engine::GameObject* go = renderer->gameObject();
    DrawingSurfacePhysics::AddCollider(*go, surface.layer);
    return go;
}

}  // namespace

void DrawingSurfaceBuilder::Build(const DrawingSurfaceData& data, GameSceneParts& parts) {
    parts.camera = BuildCamera(data.camera);
    parts.drawingSurface = BuildSurface(data.surface);
}

}  // namespace Velkor
