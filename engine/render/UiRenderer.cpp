/*
 * Draws a UI draw list as textured quads with one program, one vertex buffer and one index buffer.
 * Draw() turns the quads into vertices, grows the indices if needed, then walks the list in order,
 * joining neighbours that share a texture and clip into one draw call. Pictures belonging to the
 * list are uploaded into pages_, keyed by image id and stamped with the frame that used them;
 * Collect() deletes those left idle. White, external and render target textures come from
 * GlBackend and are not held here. Every method but ClipToViewport() needs the GL context current.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>

#include "engine/render/GlBackend.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/UiTextures.h"

namespace engine {

// It owns SDL or GL objects: exactly one owner, never copied.
static_assert(!std::is_copy_constructible_v<UiRenderer> && !std::is_copy_assignable_v<UiRenderer>);

UiRenderer::UiRenderer() {
    program_ = gl::LinkProgram(shaders::kUiVertex, shaders::kUiFragment);
    screen_ = glGetUniformLocation(program_, "u_screen");
    tex_ = glGetUniformLocation(program_, "u_tex");
    GL_CHECK(glGenVertexArrays(1, &vao_));
    GL_CHECK(glGenBuffers(1, &vbo_));
    GL_CHECK(glGenBuffers(1, &ebo_));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // The attribute pointer records the buffer bound at this moment, so Draw() can refill vbo_
    // each frame without describing the layout again.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);  // recorded in the vertex array
    glBindVertexArray(0);
    gl::CheckErrors("UiRenderer setup", __FILE__, __LINE__);
}

UiRenderer::~UiRenderer() {
    for (auto& [id, page] : pages_) glDeleteTextures(1, &page.id);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ebo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
}

void UiRenderer::EnsureIndices(size_t quads) {
    if (quads <= indexedQuads_) return;
    // At least doubles, so a slowly growing UI seldom rebuilds the buffer: with 100 quads indexed,
    // a request for 101 makes room for 200.
    indexedQuads_ = std::max(quads, indexedQuads_ * 2);
    // Corners (0, 1, 2) and (0, 2, 3) of every quad.
    std::vector<GLuint> indices;
    indices.reserve(indexedQuads_ * 6);
    for (size_t q = 0; q < indexedQuads_; ++q) {
        // Each quad owns four consecutive vertices, so quad 1 gets indices 4, 5, 6 and 4, 6, 7.
        // The pattern depends on nothing in the list, which is why the buffer is rebuilt only to
        // grow.
        const auto b = static_cast<GLuint>(q * 4);
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    // The element buffer binding belongs to the vertex array, so this must be bound for the data
    // to reach ebo_. It stays bound on return, as Draw() expects.
    glBindVertexArray(vao_);
    GL_CHECK(glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                          static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                          GL_STATIC_DRAW));
}

// Returns the GL texture of a list's picture, sending pixels only when the image's version differs
// from the one last uploaded. The stamp comes from frame_, which Draw() sets beforehand; without
// it Collect() could drop a page still in use.
GLuint UiRenderer::Upload(const ui::UiImage& image) {
    Page& page = pages_[image.Id()];
    page.lastUsed = frame_;
    if (!page.id) {
        glGenTextures(1, &page.id);
        glBindTexture(GL_TEXTURE_2D, page.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (page.version == image.Version()) return page.id;
    glBindTexture(GL_TEXTURE_2D, page.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Stored as given: row 0 (the picture's top) at v = 0; the UI's texture coordinates know it.
    if (page.width == image.Width() && page.height == image.Height()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.Width(), image.Height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, image.Pixels().data());
    } else {
        // A new size needs new storage; an unchanged one takes the cheaper path above, which
        // overwrites the storage in place.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.Pixels().data());
        page.width = image.Width();
        page.height = image.Height();
    }
    GL_CHECK(page.version = image.Version());
    return page.id;
}

// Scales a clip rectangle into target pixels, rounding outwards so that partly covered pixels stay
// visible. With a viewport at x = 10, 300 wide, and sx = 1.5, a clip from 5 to 101 becomes 10 +
// floor(7.5) = 17 to 10 + ceil(151.5) = 162, so 145 wide.
PixelRect UiRenderer::ClipToViewport(const ui::UiScreenRect& r, float sx, float sy,
                                     const PixelRect& viewport) {
    const int x0 = std::max(viewport.x + static_cast<int>(std::floor(r.min.x * sx)), viewport.x);
    const int y0 = std::max(viewport.y + static_cast<int>(std::floor(r.min.y * sy)), viewport.y);
    const int x1 = std::min(viewport.x + static_cast<int>(std::ceil(r.max.x * sx)),
                            viewport.x + viewport.width);
    const int y1 = std::min(viewport.y + static_cast<int>(std::ceil(r.max.y * sy)),
                            viewport.y + viewport.height);
    // A clip wholly outside the viewport would give a negative size, which glScissor rejects; zero
    // clips everything away.
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// Returns 0 when the id leads to no texture, and Draw() then skips those quads.
GLuint UiRenderer::TextureOf(ui::UiTextureId id, const ui::UiDrawList& list, GlBackend& gl) {
    if (id == ui::kWhiteTexture) return gl.TextureFor(nullptr);
    if (ui::IsExternalTexture(id)) {
        const UiTextures::Resolved r = UiTextures::Resolve(id);
        if (r.texture) return gl.TextureFor(r.texture.get());
        return r.renderTextureId ? gl.TargetColor(r.renderTextureId) : 0;
    }
    const ui::UiImage* image = list.FindImage(id);
    return image ? Upload(*image) : 0;
}

int UiRenderer::Draw(const ui::UiDrawList& list, GlBackend& gl, const PixelRect& viewport) {
    const std::vector<ui::UiQuad>& quads = list.quads;
    // Leaves GL state untouched when there is nothing to draw, and keeps the scale factors below
    // from dividing by zero.
    if (quads.empty() || list.screenWidth <= 0 || list.screenHeight <= 0) return 0;
    frame_ = gl.Frame();
    gl.ForgetState();  // this pass sets its own program, blending and depth mask
    vertices_.clear();
    vertices_.reserve(quads.size() * 4);
    for (const ui::UiQuad& q : quads) {
        for (const ui::UiVertex& v : q.corners) vertices_.push_back({v.position, v.uv, q.color});
    }
    glBindVertexArray(vao_);
    EnsureIndices(quads.size());
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);

    glUseProgram(program_);
    glUniform2f(screen_, static_cast<float>(list.screenWidth),
                static_cast<float>(list.screenHeight));
    // The sampler reads texture unit 0, so that unit has to be the active one for the binds in
    // this pass.
    glUniform1i(tex_, 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 gives 0.5 +
    // 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Clip rectangles are in the list's pixels; the viewport may be another size and sit anywhere
    // in the target. Nothing leaves the viewport, clipped or not.
    const float sx = static_cast<float>(viewport.width) / static_cast<float>(list.screenWidth);
    const float sy = static_cast<float>(viewport.height) / static_cast<float>(list.screenHeight);
    glEnable(GL_SCISSOR_TEST);
    int calls = 0;
    for (size_t first = 0; first < quads.size();) {
        size_t last = first + 1;
        // Only neighbours are joined, because later quads must cover earlier ones: textures A, A,
        // B, A take three calls, not two.
        while (last < quads.size() && quads[last].texture == quads[first].texture &&
               quads[last].clip == quads[first].clip) {
            ++last;
        }
        const GLuint texture = TextureOf(quads[first].texture, list, gl);
        const std::int32_t clip = quads[first].clip;
        PixelRect scissor = viewport;
        // A negative or out-of-range clip index leaves the whole viewport as the scissor.
        if (texture && clip >= 0 && static_cast<size_t>(clip) < list.clipRects.size()) {
            scissor = ClipToViewport(list.clipRects[static_cast<size_t>(clip)], sx, sy, viewport);
        }
        glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
        if (texture) {
            glBindTexture(GL_TEXTURE_2D, texture);
            // The last argument is a byte offset into the index buffer: a run starting at quad 3
            // begins at 3 * 6 * 4 = 72.
            GL_CHECK(glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((last - first) * 6),
                                    GL_UNSIGNED_INT,
                                    reinterpret_cast<void*>(first * 6 * sizeof(GLuint))));
            ++calls;
        }
        first = last;
    }
    // Back to what the 3D passes expect.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Unbinding keeps later element buffer binds from changing this vertex array.
    glBindVertexArray(0);
    return calls;
}

void UiRenderer::Collect(std::uint64_t frame, std::uint64_t frames) {
    frame_ = frame;
    // The frame numbers are unsigned: 10 - 60 would wrap to a huge value and every page would look
    // idle.
    if (frame < frames) return;
    const std::uint64_t oldest = frame - frames;
    // At frame 100 with 60 frames of grace, a page last used in frame 40 stays and one from frame
    // 39 goes. The GL texture is deleted first, since the entry holds its name.
    std::erase_if(pages_, [oldest](auto& entry) {
        if (entry.second.lastUsed >= oldest) return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

}  // namespace engine
