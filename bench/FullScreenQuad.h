#pragma once

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/Api.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"

// What the render benchmarks share: a hidden window through SDL's offscreen driver, and the
// fill-rate floor they compare against (one unlit quad that covers the whole view, seen by a
// camera that clears to a solid colour).
namespace bench {

/// A hidden window of `width` x `height` without vsync, the screen sized to its drawable; null
/// when none could be made. `w`, `h` receive the drawable size.
inline std::unique_ptr<engine::Window> OffscreenWindow(int width, int height, int& w, int& h) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vsync = false;
    auto window = engine::Window::Create(options);
    if (!window) return nullptr;
    window->DrawableSize(w, h);
    engine::Screen::SetSize(w, h);
    return window;
}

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
