/*
 * Turns a camera's settings and pose into matrices and converts points between world, viewport and
 * pixel space. The way out multiplies by view and projection, while the way back works straight
 * from field of view and aspect without inverting those matrices, so the two must change together.
 * Sizes are read from the target texture or the screen at each call and nothing is cached. Drawing
 * is handed to the current engine's render module.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::Main() {
    if (!Engine::HasCurrent()) return nullptr;
    for (Camera* c : Engine::Current().GetScene().FindObjectsOfType<Camera>()) {
        if (c->Enabled() && c->gameObject()->Tag() == "MainCamera") return c;
    }
    return nullptr;
}

int Camera::PixelWidth() const { return targetTexture ? targetTexture->Width() : Screen::Width(); }
int Camera::PixelHeight() const {
    return targetTexture ? targetTexture->Height() : Screen::Height();
}
float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

glm::mat4 Camera::ViewMatrix() const {
    // The camera's own frame already has +x right, +y up and +z forward, which is the view space
    // of a left-handed projection: the view matrix is just the inverse of its pose.
    const Transform& t = transform();
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = ProjectionMatrix() * view;
    // In perspective a point in the camera's own plane has w = 0, and the tiny value keeps the
    // division finite. Points behind the camera keep their negative w, so x and y come out
    // mirrored; a negative z tells them apart.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const float nx = screen.x / static_cast<float>(PixelWidth()) * 2.0f - 1.0f;
    const float ny = screen.y / static_cast<float>(PixelHeight()) * 2.0f - 1.0f;
    // Half the view's height at that distance. In a 540x960 perspective target with 60 degrees,
    // pixel (405, 480) at z = 10 gives nx = 0.5, ny = 0 and halfH = 5.77, so local x = 0.5 * 5.77
    // * 0.5625 = 1.62.
    const float halfH =
        orthographic ? orthographicSize : screen.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    glm::vec3 local(nx * halfH * Aspect(), ny * halfH, screen.z);
    const Transform& t = transform();
    return t.Position() + t.Rotation() * local;
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    Ray ray;
    ray.origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) {
        ray.direction = Forward();
    } else {
        // A point one unit ahead minus the camera position gives the slant through this pixel;
        // orthographic rays all run parallel to forward instead.
        ray.direction =
            glm::normalize(ScreenToWorldPoint({screen.x, screen.y, 1.0f}) - transform().Position());
    }
    return ray;
}

glm::vec3 Camera::Forward() const { return transform().Forward(); }

void Camera::Render() {
    if (!Engine::HasCurrent()) return;
    if (auto* renderer = Engine::Current().FindModule<RenderModule>())
        renderer->RenderCamera(*this);
}

}  // namespace engine
