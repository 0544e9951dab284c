#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/ui/UiDrawList.h"

namespace engine::ui {

/// Writes one graphic's quads into a draw list: corners given in the graphic's local space are
/// carried to screen pixels through its local-to-world matrix. Lives for one graphic's turn.
class UiMeshBuilder {
public:
    UiMeshBuilder(UiDrawList& list, const glm::mat4& localToWorld, std::int32_t clip)
        : list_(list), matrix_(localToWorld), clip_(clip) {}

    /// A quad from four local corners and their uvs (convex, in drawing order).
    void AddQuad(const std::array<glm::vec2, 4>& local, const std::array<glm::vec2, 4>& uv,
                 const glm::vec4& color, UiTextureId texture);
    /// An axis-aligned local box; uvBL/uvTR are the uvs of its bottom-left/top-right corners.
    void AddBox(glm::vec2 min, glm::vec2 max, glm::vec2 uvBL, glm::vec2 uvTR,
                const glm::vec4& color, UiTextureId texture);
    /// A box already in screen pixels (glyphs snapped to the pixel grid).
    void AddScreenBox(glm::vec2 min, glm::vec2 max, glm::vec2 uvBL, glm::vec2 uvTR,
                      const glm::vec4& color, UiTextureId texture);
    UiTextureId Use(const std::shared_ptr<UiImage>& image) { return list_.Use(image); }
    const glm::mat4& Matrix() const { return matrix_; }
    glm::vec2 ToScreen(glm::vec2 local) const;
    /// True when the matrix only scales and translates in x, y (no rotation or shear).
    bool IsAxisAligned() const;

private:
    UiDrawList& list_;
    glm::mat4 matrix_;
    std::int32_t clip_;
};

}  // namespace engine::ui
