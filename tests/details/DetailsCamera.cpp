/*
 * Creates the orthographic camera tagged MainCamera for the detail tests and projects world points
 * through it to screen pixels.
 */
#include "tests/details/DetailsCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace DetailsCamera {

engine::Camera* Create() {
    engine::Screen::SetSize(540, 960);
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition(glm::vec3(0.0f, 0.0f, -10.0f));
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Half the visible height: 10 units over 960 pixels make 96 pixels per unit.
    camera->orthographicSize = 5.0f;
    return camera;
}

glm::vec2 ScreenOf(const engine::Camera& camera, glm::vec3 world) {
    return glm::vec2(camera.WorldToScreenPoint(world));
}

}  // namespace DetailsCamera
