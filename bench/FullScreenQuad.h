#pragma once

#include <cmath>
#include <memory>

#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

// The fill-rate floor the render benchmarks compare against: one unlit quad that covers the
// whole view, seen by a camera that clears to a solid colour.
namespace bench {

inline engine::Camera* AddCamera(engine::CameraClear clear, engine::Transform* root) {
    auto* go = engine::GameObject::Create("camera", root);
    go->transform().SetPosition({0.0f, 0.0f, -20.0f});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->clearFlags = clear;
    return cam;
}

inline void BuildFullScreenQuad(engine::Transform* root) {
    engine::Camera* cam = AddCamera(engine::CameraClear::SolidColor, root);
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
    auto* go = engine::GameObject::Create("quad", root);
    // Exactly covers the view at z = 0 (a little more, so no edge pixel is missed).
    const float h = 2.0f * 20.0f * std::tan(glm::radians(cam->fieldOfView * 0.5f)) * 1.01f;
    go->transform().SetLocalScale({h * cam->Aspect(), h, 1.0f});
    go->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateQuad(), material);
}

}  // namespace bench
