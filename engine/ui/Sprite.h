#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/UiAtlas.h"

namespace engine::ui {

/// A picture: a rectangle of a UiImage, with a nine-slice border for stretchable frames.
/// Sprites are immutable once made and shared as std::shared_ptr<const Sprite>.
struct Sprite {
    std::string name;
    std::shared_ptr<UiImage> texture;
    UiPixelRect rect;              // inside texture, from its top-left corner
    glm::vec4 border{0.0f};        // left, bottom, right, top, in sprite pixels
    float pixelsPerUnit = 100.0f;  // 100 pixels are 100 canvas units
    glm::vec2 pivot{0.5f};

    /// Texture coordinates of a point of the sprite given in fractions (fx right, fy up).
    glm::vec2 Uv(float fx, float fy) const {
        const float w = static_cast<float>(texture->Width());
        const float h = static_cast<float>(texture->Height());
        return {(static_cast<float>(rect.x) + fx * static_cast<float>(rect.width)) / w,
                (static_cast<float>(rect.y) + (1.0f - fy) * static_cast<float>(rect.height)) / h};
    }
    /// Size in pixels.
    glm::vec2 Size() const {
        return {static_cast<float>(rect.width), static_cast<float>(rect.height)};
    }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine::ui
