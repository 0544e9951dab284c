#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiDrawList.h"

namespace engine::ui {

/// Draws a UI draw list on the CPU into an RGBA8 picture (row 0 at the top), following the
/// renderer contract of UiDrawList.h: for previews, screenshots without a GPU and tests.
/// External textures are shown as a grey checkerboard.
class UiRasterizer {
public:
    UiRasterizer(int width, int height,
                 glm::vec4 background = glm::vec4(0.15f, 0.17f, 0.22f, 1.0f));

    void Draw(const UiDrawList& list);
    /// Colour at (x, y) counted from the bottom-left, like UI positions.
    glm::vec4 At(int x, int y) const;
    /// Writes the picture as a PNG; false when the file cannot be written.
    [[nodiscard]] bool WritePng(const std::string& path) const;
    /// Draws `list` on a `width` x `height` picture and writes it to `path`, printing the path
    /// and the quad count (or, on failure, why to stderr). False when it could not be written.
    static bool SavePreview(const UiDrawList& list, int width, int height, const std::string& path);

private:
    void DrawTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiQuad& q,
                      const UiImage* image, const UiScreenRect* clip);
    glm::vec4 Sample(const UiImage* image, UiTextureId texture, glm::vec2 uv) const;
    void Blend(int x, int y, const glm::vec4& src);

    int width_;
    int height_;
    std::vector<float> color_;  // linear working buffer, rgba per pixel, row 0 at the bottom
    mutable std::vector<std::uint8_t> pixels_;
};

}  // namespace engine::ui
