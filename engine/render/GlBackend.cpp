/*
 * Draws meshes, balls, sprites and the sky with OpenGL from engine objects. GPU copies of meshes,
 * textures and render targets are made on first use, kept by object id, and dropped by Collect
 * once they have gone unused long enough. BeginPass loads the camera and light uniforms that the
 * mesh, ball and sprite draws after it read. The program in use, the blend mode and some uniforms
 * are remembered to skip repeated GL calls, so code that changes such state directly has to reset
 * the memory. Between draws, depth testing and back-face culling are on.
 */
#include "engine/render/GlBackend.h"

#include <cmath>
#include <type_traits>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/ShaderSources.h"

namespace engine {

// It owns SDL or GL objects: exactly one owner, never copied.
static_assert(!std::is_copy_constructible_v<GlBackend> && !std::is_copy_assignable_v<GlBackend>);

GlBackend::GlBackend() {
    auto u = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
    // One set of locations serves every variant. A uniform that a variant does not use gets
    // location -1, and GL ignores values sent there, so the drawing code needs no case for each
    // variant.
    auto meshProgram = [&u](const char* defines, const char* vertex = shaders::kMeshVertex) {
        MeshProgram p;
        p.id = gl::LinkProgram(vertex, shaders::kMeshFragment, defines);
        p.viewProj = u(p.id, "u_viewProj");
        p.color = u(p.id, "u_color");
        p.tex = u(p.id, "u_tex");
        p.useTex = u(p.id, "u_useTex");
        p.outline = u(p.id, "u_outline");
        p.viewport = u(p.id, "u_viewport");
        p.ambient = u(p.id, "u_ambient");
        p.lightCount = u(p.id, "u_lightCount");
        p.lightPos = u(p.id, "u_lightPos");
        p.lightColor = u(p.id, "u_lightColor");
        p.fog = u(p.id, "u_fog");
        p.cameraPos = u(p.id, "u_cameraPos");
        p.cameraForward = u(p.id, "u_cameraForward");
        p.cameraUp = u(p.id, "u_cameraUp");
        p.ortho = u(p.id, "u_ortho");
        p.pattern = u(p.id, "u_pattern");
        p.patternColor = u(p.id, "u_patternColor");
        p.gloss = u(p.id, "u_gloss");
        return p;
    };
    // Two defines give four programs from one fragment body; the IMPOSTOR pair also takes a
    // different vertex body.
    lit_ = meshProgram("#define LIT 1\n");
    unlit_ = meshProgram("");
    litBall_ = meshProgram("#define LIT 1\n#define IMPOSTOR 1\n", shaders::kImpostorVertex);
    unlitBall_ = meshProgram("#define IMPOSTOR 1\n", shaders::kImpostorVertex);

    sprite_.id = gl::LinkProgram(shaders::kSpriteVertex, shaders::kSpriteFragment);
    sprite_.viewProj = u(sprite_.id, "u_viewProj");
    sprite_.tex = u(sprite_.id, "u_tex");
    sprite_.useTex = u(sprite_.id, "u_useTex");
    sprite_.fog = u(sprite_.id, "u_fog");
    sprite_.cameraPos = u(sprite_.id, "u_cameraPos");

    sky_.id = gl::LinkProgram(shaders::kSkyVertex, shaders::kSkyFragment);
    sky_.invViewProj = u(sky_.id, "u_invViewProj");
    sky_.top = u(sky_.id, "u_top");
    sky_.horizon = u(sky_.id, "u_horizon");
    sky_.bottom = u(sky_.id, "u_bottom");
    copy_ = gl::LinkProgram(shaders::kCopyVertex, shaders::kCopyFragment);
    // A uniform is written to the program in use. The sampler's unit stays stored in the program,
    // so CopySky does not set it again.
    Use(copy_);
    glUniform1i(u(copy_, "u_tex"), 0);

    // The sky and copy triangles read no vertex attributes, but a core profile still refuses to
    // draw without a bound vertex array.
    GL_CHECK(glGenVertexArrays(1, &emptyVao_));
    GL_CHECK(glGenVertexArrays(1, &spriteVao_));
    GL_CHECK(glGenBuffers(1, &spriteVbo_));
    GL_CHECK(glGenBuffers(1, &instanceVbo_));
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    // Each pointer call records the buffer bound at that moment in the vertex array. DrawSprites
    // can therefore refill spriteVbo_ without describing the layout again.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glBindVertexArray(0);

    // Balls: a polygon around the unit circle, one centre and radius per instance.
    float corners[2 * kBallCorners];
    for (int i = 0; i < kBallCorners; ++i) {
        const float a = (static_cast<float>(i) + 0.5f) * 6.2831853f / kBallCorners;
        // The corners lie outside the unit circle so that the edges just touch it and the polygon
        // covers the whole disc. With 8 corners, for example, reach would be 1 / cos(22.5
        // degrees), about 1.082, and the middle of each edge would be at distance 1. Corners at
        // distance 1 would cut slices off the ball's rim.
        const float reach = 1.0f / std::cos(3.14159265f / kBallCorners);
        corners[2 * i] = reach * std::cos(a);
        corners[2 * i + 1] = reach * std::sin(a);
    }
    GL_CHECK(glGenVertexArrays(1, &ballVao_));
    GL_CHECK(glGenBuffers(1, &ballCornerVbo_));
    GL_CHECK(glGenBuffers(1, &ballVbo_));
    glBindVertexArray(ballVao_);
    glBindBuffer(GL_ARRAY_BUFFER, ballCornerVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, ballVbo_);
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    // Attribute 4 moves on once per ball, while attribute 0 moves on per corner.
    glVertexAttribDivisor(4, 1);
    glBindVertexArray(0);

    // Every program samples unit 0 only: selected here once, never by a draw.
    glActiveTexture(GL_TEXTURE0);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    GL_CHECK(glGenTextures(1, &white_));
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps. With only one level uploaded, the texture
    // would count as incomplete and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so geometry drawn again at the same depth replaces what is there.
    glDepthFunc(GL_LEQUAL);
    // Front faces are clockwise on screen (x right, y up).
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    gl::CheckErrors("GlBackend setup", __FILE__, __LINE__);
}

// The GL context must still be current here. The delete calls skip names that are 0, such as those
// of a sky copy that was never made.
GlBackend::~GlBackend() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    for (auto& [id, t] : targets_) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &spriteVbo_);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteVertexArrays(1, &spriteVao_);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteBuffers(1, &ballCornerVbo_);
    glDeleteBuffers(1, &ballVbo_);
    glDeleteVertexArrays(1, &ballVao_);
    glDeleteProgram(lit_.id);
    glDeleteProgram(unlit_.id);
    glDeleteProgram(litBall_.id);
    glDeleteProgram(unlitBall_.id);
    glDeleteProgram(sprite_.id);
    glDeleteProgram(sky_.id);
    glDeleteProgram(copy_);
    glDeleteFramebuffers(1, &skyCopy_.fbo);
    glDeleteTextures(1, &skyCopy_.color);
}

// Finds or makes the GPU copy of a mesh and refills it when the mesh's version has changed.
// Vertices are interleaved as 8 floats, with position at 0, normal at 3 and uv at 6, so the stride
// is 32 bytes and uv starts at byte 24. The buffer names are made once and kept through refills,
// so the instance attributes recorded in the vertex array stay valid.
GlBackend::GpuMesh& GlBackend::Upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[mesh.Id()];
    // Stamped before the version check, otherwise a mesh that never changes would be collected
    // while still being drawn.
    g.lastUsed = frame_;
    if (g.version == mesh.Version()) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
        PointInstanceAttributes(g.vao);
    }
    const size_t n = mesh.Vertices().size();
    std::vector<float> data;
    data.reserve(n * 8);
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3& p = mesh.Vertices()[i];
        // A mesh without normals gets one facing -z, and one without uv gets zeros. A list that is
        // not empty must be as long as the vertices, since it is read with the same index.
        const glm::vec3 normal =
            mesh.Normals().empty() ? glm::vec3(0.0f, 0.0f, -1.0f) : mesh.Normals()[i];
        const glm::vec2 uv = mesh.Uv().empty() ? glm::vec2(0.0f) : mesh.Uv()[i];
        data.insert(data.end(), {p.x, p.y, p.z, normal.x, normal.y, normal.z, uv.x, uv.y});
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(8 * sizeof(float));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(6 * sizeof(float)));
    // The element buffer binding is part of the vertex array, so it has to be made while g.vao is
    // bound. Unbinding the array afterwards keeps later element buffer bindings out of it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    // Copied to GLuint because the draws read the indices as GL_UNSIGNED_INT.
    std::vector<GLuint> indices(mesh.Triangles().begin(), mesh.Triangles().end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    GL_CHECK(g.indexCount = static_cast<GLsizei>(indices.size()));
    g.version = mesh.Version();
    return g;
}

// Leaves the vertex array bound and the instance buffer as the current array buffer, so Upload has
// to bind its own vertex buffer before filling it.
void GlBackend::PointInstanceAttributes(GLuint vao) {
    // Per instance: the model matrix and the normal matrix (inverse transpose), 25 floats, from
    // the one instance buffer that every draw refills: the vertex array keeps the buffer, not
    // its contents, so this is said once per mesh rather than at every draw.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const auto stride = static_cast<GLsizei>(kInstanceFloats * sizeof(float));
    // A matrix attribute takes one location per column: the model matrix fills 4 to 7, starting at
    // bytes 0, 16, 32 and 48. Divisor 1 makes each move on per instance.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(4 + column);
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(sizeof(float) * 4 * column));
        glVertexAttribDivisor(4 + column, 1);
    }
    // The normal matrix follows in locations 8 to 10, starting at floats 16, 19 and 22. This must
    // match the order in which DrawMesh appends the two matrices.
    for (GLuint column = 0; column < 3; ++column) {
        glEnableVertexAttribArray(8 + column);
        glVertexAttribPointer(8 + column, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(sizeof(float) * (16 + 3 * column)));
        glVertexAttribDivisor(8 + column, 1);
    }
}

// Gives the GL name for a texture, uploading the pixels when the version differs; null gives the
// white texel, so a draw has something bound. Callers bind the result themselves, because the
// white texture is returned without being bound.
GLuint GlBackend::TextureFor(const Texture2D* texture) {
    if (!texture) return white_;
    GpuTexture& g = textures_[texture->Id()];
    g.lastUsed = frame_;
    if (!g.id) glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    if (g.version != texture->Version()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture->RawData().data());
        // Filter and wrap are applied together with the pixels, so they are read again only when
        // the version changes. Neither filter uses mipmaps, as only level 0 is uploaded.
        const GLint filter = texture->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        const GLint wrap = texture->wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        GL_CHECK(g.version = texture->Version());
    }
    return g.id;
}

// Makes the framebuffer, colour texture and depth buffer on first use, at the size the target has
// then. A new target is left bound but a known one is not, so callers bind the framebuffer in
// either case.
GlBackend::GpuTarget& GlBackend::TargetFor(const RenderTexture& target) {
    GpuTarget& g = targets_[target.Id()];
    g.lastUsed = frame_;
    if (g.fbo) return g;
    glGenTextures(1, &g.color);
    glBindTexture(GL_TEXTURE_2D, g.color);
    // Null pixels reserve the storage without filling it; the content is undefined until something
    // is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.Width(), target.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenRenderbuffers(1, &g.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.Width(), target.Height());
    glGenFramebuffers(1, &g.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("render texture framebuffer is incomplete");
    }
    gl::CheckErrors("render texture setup", __FILE__, __LINE__);
    return g;
}

// Never creates a target: the result is 0 when nothing has used this id yet or its entry has been
// collected.
GLuint GlBackend::TargetColor(std::uint64_t renderTextureId) {
    auto it = targets_.find(renderTextureId);
    if (it == targets_.end()) return 0;
    it->second.lastUsed = frame_;  // shown on screen keeps it alive
    return it->second.color;
}

void GlBackend::BindTarget(const RenderTexture* target, const PixelRect& windowArea) {
    if (target) {
        GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, TargetFor(*target).fbo));
        glViewport(0, 0, target->Width(), target->Height());
        // The scissor rectangle set for the window is in window pixels and would cut off part of
        // the texture.
        glDisable(GL_SCISSOR_TEST);
    } else {
        GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, 0));
        glViewport(windowArea.x, windowArea.y, windowArea.width, windowArea.height);
        // The viewport does not limit glClear but the scissor does, so clearing inside the
        // window's area leaves the pixels around it alone.
        glScissor(windowArea.x, windowArea.y, windowArea.width, windowArea.height);
        glEnable(GL_SCISSOR_TEST);
    }
}

void GlBackend::Clear(bool color, const glm::vec4& c, bool depth) {
    GLbitfield bits = 0;
    if (color) {
        glClearColor(c.r, c.g, c.b, c.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        // glClear obeys the depth mask, which a transparent or additive draw may have left off.
        // Turning it on here goes round ApplyBlend, so the remembered mode is dropped and the next
        // draw sets its whole state again.
        blend_.reset();
        glDepthMask(GL_TRUE);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (bits) GL_CHECK(glClear(bits));
}

// Covers the target with one triangle. No attributes are supplied, so the vertex shader has just
// the vertex index to place the corners by. Depth is not written, which leaves the scene free to
// draw over the sky. Blending and the depth mask are set directly, hence the reset of the
// remembered mode.
void GlBackend::DrawSky(const glm::mat4& inverseViewProj, const glm::vec4& top,
                        const glm::vec4& horizon, const glm::vec4& bottom) {
    Use(sky_.id);
    blend_.reset();
    glUniformMatrix4fv(sky_.invViewProj, 1, GL_FALSE, glm::value_ptr(inverseViewProj));
    glUniform4fv(sky_.top, 1, glm::value_ptr(top));
    glUniform4fv(sky_.horizon, 1, glm::value_ptr(horizon));
    glUniform4fv(sky_.bottom, 1, glm::value_ptr(bottom));
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao_);
    GL_CHECK(glDrawArrays(GL_TRIANGLES, 0, 3));
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

// Keeps the sky in a texture of the area's size, redraws it when the size, camera or colours
// change, and copies it to the window. It ends with the window's framebuffer bound and the
// viewport and scissor set to the area.
void GlBackend::CopySky(const glm::mat4& inverseViewProj, const glm::vec4& top,
                        const glm::vec4& horizon, const glm::vec4& bottom, const PixelRect& area) {
    SkyCopy& c = skyCopy_;
    if (c.width != area.width || c.height != area.height) {
        if (!c.fbo) {
            glGenFramebuffers(1, &c.fbo);
            glGenTextures(1, &c.color);
        }
        glBindTexture(GL_TEXTURE_2D, c.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, area.width, area.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        // The texture has exactly the area's size, so each pixel reads its own texel and needs no
        // smoothing.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, c.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, c.color, 0);
        c.width = area.width;
        c.height = area.height;
        c.top = glm::vec4(-1.0f);  // no colour: drawn anew below
    }
    // The comparison is exact: the slightest camera movement redraws the texture, while a still
    // camera costs just the copying triangle below.
    if (c.inverseViewProj != inverseViewProj || c.top != top || c.horizon != horizon ||
        c.bottom != bottom) {
        glBindFramebuffer(GL_FRAMEBUFFER, c.fbo);
        glViewport(0, 0, c.width, c.height);
        // The scissor is still in window coordinates and could cut the picture. BindTarget turns
        // it on again below.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        DrawSky(inverseViewProj, top, horizon, bottom);
        glEnable(GL_DEPTH_TEST);
        c.inverseViewProj = inverseViewProj;
        c.top = top;
        c.horizon = horizon;
        c.bottom = bottom;
    }
    // Drawn as one opaque triangle, not blitted: a software renderer builds a shader for its
    // first blit, which is most of the first frame's time.
    BindTarget(nullptr, area);
    Use(copy_);
    // Needed even though DrawSky resets it too, because DrawSky is skipped while the kept picture
    // is still right.
    blend_.reset();
    glBindTexture(GL_TEXTURE_2D, c.color);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The copy has to cover the area whatever the depth buffer holds.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao_);
    GL_CHECK(glDrawArrays(GL_TRIANGLES, 0, 3));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

// A blend mode stands for both the blend function and the depth mask, so code that touches either
// one directly must reset blend_. After a reset no mode matches, and the state is set in full.
void GlBackend::ApplyBlend(BlendMode mode) {
    if (blend_ == mode) return;
    blend_ = mode;
    switch (mode) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case BlendMode::Transparent:
            glEnable(GL_BLEND);
            // Colour and alpha are weighted separately. A source alpha of 0.25 gives a quarter
            // source and three quarters background colour, while alpha becomes 0.25 + 0.75 * 1 = 1
            // over an opaque background. Using the source alpha factor for alpha as well would
            // give 0.0625 + 0.75, making the target partly see-through.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            // See-through surfaces are still tested against depth but do not write it, otherwise
            // they would hide things behind them that are drawn later.
            glDepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds the source colour scaled by its alpha and leaves the target's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
}

// Uniform values belong to one program, so each program gets its own copy, and each must be in use
// while it is written. This has to run before the draws whenever the camera, lights or viewport
// change.
void GlBackend::BeginPass(const glm::mat4& viewProj, const LightingUniforms& light,
                          glm::vec2 viewport) {
    for (const MeshProgram* p : {&lit_, &unlit_, &litBall_, &unlitBall_}) {
        Use(p->id);
        glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform2f(p->viewport, viewport.x, viewport.y);
        glUniform3fv(p->ambient, 1, glm::value_ptr(light.ambient));
        glUniform1i(p->lightCount, light.lightCount);
        // All four slots are sent whatever lightCount says, so both arrays must hold four entries.
        glUniform4fv(p->lightPos, 4, glm::value_ptr(light.lightPos[0]));
        glUniform4fv(p->lightColor, 4, glm::value_ptr(light.lightColor[0]));
        glUniform4fv(p->fog, 1, glm::value_ptr(light.fog));
        glUniform3fv(p->cameraPos, 1, glm::value_ptr(light.cameraPos));
        glUniform3fv(p->cameraForward, 1, glm::value_ptr(light.cameraForward));
        glUniform3fv(p->cameraUp, 1, glm::value_ptr(light.cameraUp));
        glUniform1f(p->ortho, light.orthographic ? 1.0f : 0.0f);
        glUniform1i(p->tex, 0);
    }
    Use(sprite_.id);
    glUniformMatrix4fv(sprite_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform4fv(sprite_.fog, 1, glm::value_ptr(light.fog));
    glUniform3fv(sprite_.cameraPos, 1, glm::value_ptr(light.cameraPos));
    glUniform1i(sprite_.tex, 0);
}

// The memory is right only as long as programs are switched through here; a direct glUseProgram
// elsewhere calls for ForgetState.
void GlBackend::Use(GLuint program) {
    if (program_ == program) return;
    program_ = program;
    glUseProgram(program);
}

// Makes the next Use and ApplyBlend issue their GL calls whatever was set before. The kept uniform
// values can stay, because GL stores them in each program and they survive a switch to another
// one.
void GlBackend::ForgetState() {
    program_.reset();
    blend_.reset();
}

// Sends a uniform only when it differs from the last value sent. The program that owns `location`
// must be in use and `kept` must belong to that same uniform, or the memory and GL drift apart and
// a needed change is skipped.
void GlBackend::Set(GLint location, Kept<float>& kept, float value) {
    if (kept.value == value) return;
    kept.value = value;
    glUniform1f(location, value);
}

void GlBackend::Set(GLint location, Kept<glm::vec4>& kept, const glm::vec4& value) {
    if (kept.value == value) return;
    kept.value = value;
    glUniform4fv(location, 1, glm::value_ptr(value));
}

// Draws all instances with one call, plus a second one for the outline if the material has one.
// Returns the number of draw calls made: 0 for an empty mesh or no instances, otherwise 1 or 2.
int GlBackend::DrawMesh(const Mesh& mesh, const Material& material, const glm::mat4* models,
                        int count) {
    // Comes before the instance buffer is bound, since uploading changes both the vertex array and
    // the array buffer binding.
    GpuMesh& g = Upload(mesh);
    if (g.indexCount == 0 || count <= 0) return 0;
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    instanceData_.clear();
    for (int i = 0; i < count; ++i) {
        const glm::mat4& m = models[i];
        // The inverse transpose keeps normals perpendicular under uneven scale. With x scaled by
        // 2, the surface direction (1, -1, 0) becomes (2, -1, 0) and the normal (1, 1, 0) becomes
        // (0.5, 1, 0): their dot product is still 0. The matrix must be invertible, so no axis may
        // have zero scale.
        const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
        const float* mp = glm::value_ptr(m);
        const float* np = glm::value_ptr(n);
        instanceData_.insert(instanceData_.end(), mp, mp + 16);
        instanceData_.insert(instanceData_.end(), np, np + 9);
    }
    // Each instance takes 25 floats, or 100 bytes. Specifying the whole store anew lets the driver
    // hand out fresh memory while earlier draws still read the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                 instanceData_.data(), GL_STREAM_DRAW);
    MeshProgram& p = material.Shader() == ShaderKind::Lit ? lit_ : unlit_;
    Use(p.id);
    glBindTexture(GL_TEXTURE_2D, TextureFor(material.mainTexture().get()));
    Set(p.useTex, p.keptUseTex, material.mainTexture() ? 1.0f : 0.0f);
    ApplySurface(p, material);
    // The rim pass below leaves its width in unlit_, so an unlit mesh drawn next would come out
    // enlarged without this.
    Set(p.outline, p.keptOutline, 0.0f);
    ApplyBlend(material.Blend());
    GL_CHECK(glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, count));
    const float outline = material.OutlineWidth();
    if (outline <= 0.0f) return 1;
    // The back faces of a slightly larger hull, flat coloured, show as a rim around it.
    MeshProgram& u = unlit_;
    // The vertex array and instance data are still bound from the first draw, and BeginPass has
    // given unlit_ the same camera. For an unlit material this is the program already in use.
    Use(u.id);
    Set(u.outline, u.keptOutline, outline);
    Set(u.useTex, u.keptUseTex, 0.0f);
    const Color oc =
        material.HasProperty("_OutlineColor") ? material.GetColor("_OutlineColor") : colors::kBlack;
    Set(u.color, u.keptColor, oc);
    // An earlier unlit mesh may have left its pattern set, which would show in the rim.
    Set(u.pattern, u.keptPattern, 0.0f);
    glCullFace(GL_FRONT);
    GL_CHECK(glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, count));
    // Back to the culling the other draws expect.
    glCullFace(GL_BACK);
    return 2;
}

// Sets the uniforms that meshes and balls share; the program must already be in use. Texture use
// is left to the callers, as balls never have a texture.
void GlBackend::ApplySurface(MeshProgram& program, const Material& material) {
    Set(program.color, program.keptColor, material.color());
    Set(program.pattern, program.keptPattern, static_cast<float>(material.Pattern()));
    Set(program.patternColor, program.keptPatternColor, material.GetColor("_PatternColor"));
    Set(program.gloss, program.keptGloss, material.Glossiness());
}

// Draws one polygon per entry, each entry feeding attribute 4. Of the material, the shader kind
// and the surface values count; its texture, blend mode and outline play no part here.
void GlBackend::DrawSpheres(const Material& material, const glm::vec4* spheres, int count) {
    if (count <= 0) return;
    MeshProgram& p = material.Shader() == ShaderKind::Lit ? litBall_ : unlitBall_;
    Use(p.id);
    ApplySurface(p, material);
    Set(p.useTex, p.keptUseTex, 0.0f);
    ApplyBlend(BlendMode::Opaque);
    glDisable(GL_CULL_FACE);  // the quad's winding depends on how it was turned to the camera
    glBindVertexArray(ballVao_);
    glBindBuffer(GL_ARRAY_BUFFER, ballVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(glm::vec4) * count), spheres,
                 GL_STREAM_DRAW);
    // The polygon is convex, so the fan can start at a corner and needs no centre vertex.
    GL_CHECK(glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, kBallCorners, count));
    glEnable(GL_CULL_FACE);
}

// The vertices form plain triangles, three each, in drawing order. Since sprites do not write
// depth, that order decides which of two overlapping sprites ends up on top.
void GlBackend::DrawSprites(const std::vector<SpriteVertex>& vertices, const Material& material) {
    if (vertices.empty()) return;
    Use(sprite_.id);
    glBindTexture(GL_TEXTURE_2D, TextureFor(material.mainTexture().get()));
    // A texture takes precedence: a particle material with one gets mode 1, and mode 2 is for
    // particles without a texture.
    float mode = 0.0f;
    if (material.mainTexture()) {
        mode = 1.0f;
    } else if (material.Shader() == ShaderKind::Particles) {
        mode = 2.0f;
    }
    glUniform1f(sprite_.useTex, mode);
    // Opaque is treated as transparent, so the alpha of a sprite's pixels always counts.
    ApplyBlend(material.Blend() == BlendMode::Opaque ? BlendMode::Transparent : material.Blend());
    glDisable(GL_CULL_FACE);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    GL_CHECK(glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size())));
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    blend_.reset();  // the depth mask is no longer the blend's
}

// Fills `out` with 4 bytes per pixel, bottom row first as GL delivers them: 540 by 960 pixels give
// 2,073,600 bytes. With a null source it reads the window, whose content is undefined after a
// swap, so read before swapping. The source's framebuffer stays bound afterwards.
void GlBackend::ReadPixels(const RenderTexture* source, int x, int y, int w, int h,
                           std::vector<std::uint8_t>& out) {
    out.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, source ? TargetFor(*source).fbo : 0));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    GL_CHECK(glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data()));
}

// Sets the frame number that later uses are stamped with and deletes GPU objects not used
// recently. At frame 100 with `frames` 60, an object last used in frame 40 stays and one from
// frame 39 goes. A mesh or texture needed again is uploaded anew, but the picture in a dropped
// render target is lost.
void GlBackend::Collect(std::uint64_t frame, std::uint64_t frames) {
    frame_ = frame;
    // The numbers are unsigned: at frame 5 with `frames` 60 the subtraction would wrap to a huge
    // value and every object would be deleted.
    if (frame < frames) return;
    const std::uint64_t oldest = frame - frames;
    std::erase_if(meshes_, [oldest](auto& entry) {
        if (entry.second.lastUsed >= oldest) return false;
        glDeleteVertexArrays(1, &entry.second.vao);
        glDeleteBuffers(1, &entry.second.vbo);
        glDeleteBuffers(1, &entry.second.ebo);
        return true;
    });
    std::erase_if(textures_, [oldest](auto& entry) {
        if (entry.second.lastUsed >= oldest) return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
    std::erase_if(targets_, [oldest](auto& entry) {
        if (entry.second.lastUsed >= oldest) return false;
        glDeleteFramebuffers(1, &entry.second.fbo);
        glDeleteTextures(1, &entry.second.color);
        glDeleteRenderbuffers(1, &entry.second.depth);
        return true;
    });
}

}  // namespace engine
