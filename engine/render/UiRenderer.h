#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Gl.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class GlBackend;

/// The GL side of the UI: draws a frame's UI draw list over the current target, keeping a GPU
/// copy of every UI image page (uploaded again when its version changes, freed when unused for a
/// while). External texture ids are looked up through UiTextures. Needs a current GL context for
/// its whole life.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// Draws `list` in order over the `viewport` of the bound target (the list's screen size is
    /// stretched to it; nothing is drawn outside it); quads whose texture is unknown are skipped.
    /// Returns the draw calls made.
    int Draw(const ui::UiDrawList& list, GlBackend& gl, const PixelRect& viewport);
    /// Frees image copies not used during the last `frames` frames.
    void Collect(std::uint64_t frame, std::uint64_t frames);

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    struct Page {
        GLuint id = 0;
        std::uint64_t version = 0;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };

    /// A clip rectangle of the list (its pixels) on the target, inside the viewport.
    static PixelRect ClipToViewport(const ui::UiScreenRect& rect, float sx, float sy,
                                    const PixelRect& viewport);
    GLuint TextureOf(ui::UiTextureId id, const ui::UiDrawList& list, GlBackend& gl);
    GLuint Upload(const ui::UiImage& image);
    void EnsureIndices(size_t quads);

    GLuint program_ = 0;
    GLint screen_ = -1, tex_ = -1;
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    size_t indexedQuads_ = 0;
    std::vector<Vertex> vertices_;
    std::uint64_t frame_ = 0;
    std::unordered_map<ui::UiTextureId, Page> pages_;
};

}  // namespace engine
