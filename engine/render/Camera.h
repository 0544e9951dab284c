#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/render/Color.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClear { Sky, SolidColor, DepthOnly, Nothing };

/// Looks along its transform's +z with +x to the right and +y up on screen. Screen points are in
/// pixels of its target (the render texture, or the screen), origin at the bottom-left corner;
/// their z is the distance in world units in front of the camera. Every enabled camera is drawn
/// each frame in ascending `depth`.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClear clearFlags = CameraClear::Sky;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;
    unsigned cullingMask = ~0u;  // one bit per layer
    std::shared_ptr<RenderTexture> targetTexture;

    /// The first enabled camera tagged "MainCamera" in the current scene, or null.
    static Camera* Main();

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    /// Pixel position (x, y) of a world point, and its distance in front of the camera (z).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    /// World point at pixel (x, y), `z` world units in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// Ray from the near plane through pixel (x, y).
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    /// World point to the viewport's 0..1 square (z as in WorldToScreenPoint).
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 Forward() const;

    /// Draws this camera once now, into its target (nothing happens without a renderer).
    void Render();
};

}  // namespace engine
