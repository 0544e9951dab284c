#include "engine/render/GlBackend.h"

#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace engine {

// It owns SDL or GL objects: exactly one owner, never copied.
static_assert(!std::is_copy_constructible_v<GlBackend> && !std::is_copy_assignable_v<GlBackend>);

namespace {

// Shaders keep to what GLSL 3.30 and GLSL ES 3.00 share; the preamble picks the dialect.
// Lights and fog are worked out per pixel: software renderers shade vertices on one thread and
// pixels on all of them, and the balls' highlights stay round.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 4) in mat4 a_model;       // per instance
layout(location = 8) in vec3 a_normalMat0;  // per instance: the columns of the normal matrix
layout(location = 9) in vec3 a_normalMat1;
layout(location = 10) in vec3 a_normalMat2;
uniform mat4 u_viewProj;
uniform float u_outline;   // outline width in pixels; 0 for the surface itself
uniform vec2 u_viewport;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = mat3(a_normalMat0, a_normalMat1, a_normalMat2) * a_normal;
    v_uv = a_uv;
    vec4 clip = u_viewProj * world;
    if (u_outline > 0.0) {
        // Push the hull out along the screen-space normal by a fixed number of pixels.
        vec2 n = (u_viewProj * vec4(v_normal, 0.0)).xy;
        float len = length(n);
        if (len > 1e-5) clip.xy += n / len * u_outline * 2.0 / u_viewport * clip.w;
    }
    gl_Position = clip;
}
)";

// A ball drawn as one camera-facing octagon: the octagon, in the plane through the centre across
// the view, just covers the ball's outline (a square would shade a quarter more pixels for
// nothing); each pixel then finds where its view ray meets the ball.
// Perspective and orthographic views alike.
const char* kImpostorVertex = R"(
layout(location = 0) in vec2 a_corner;  // around the unit circle
layout(location = 4) in vec4 a_sphere;  // per instance: world centre, radius
uniform mat4 u_viewProj;
uniform vec3 u_cameraPos;
uniform vec3 u_cameraForward;
uniform vec3 u_cameraUp;
uniform float u_ortho;
out vec3 v_quad;
flat out vec4 v_sphere;
void main() {
    vec3 c = a_sphere.xyz;
    float r = a_sphere.w;
    vec3 f = u_cameraForward;
    float half_ = r;
    if (u_ortho < 0.5) {
        vec3 toC = c - u_cameraPos;
        float d = length(toC);
        f = toC / d;
        // The cone of view rays that touch the ball, cut by the quad's plane.
        half_ = r * d / sqrt(max(d * d - r * r, 1e-6));
    }
    vec3 side = cross(u_cameraUp, f);
    if (dot(side, side) < 1e-8) side = cross(vec3(1.0, 0.0, 0.0), f);
    side = normalize(side);
    vec3 up = cross(f, side);
    vec3 p = c + (side * a_corner.x + up * a_corner.y) * half_;
    v_quad = p;
    v_sphere = a_sphere;
    gl_Position = u_viewProj * vec4(p, 1.0);
}
)";

const char* kMeshFragment = R"(
#ifdef IMPOSTOR
in vec3 v_quad;
flat in vec4 v_sphere;
uniform mat4 u_viewProj;
uniform vec3 u_cameraForward;
uniform float u_ortho;
#else
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
#endif
uniform vec4 u_color;
uniform sampler2D u_tex;
uniform float u_useTex;
uniform vec3 u_ambient;
uniform int u_lightCount;
uniform vec4 u_lightPos[4];   // w = 0: xyz is the direction light travels; w = 1: a position
uniform vec4 u_lightColor[4]; // rgb times intensity; w = range of a point light
uniform vec4 u_fog;           // rgb, density (0: none)
uniform vec3 u_cameraPos;
layout(location = 0) out vec4 o_color;
void main() {
    vec4 base = u_color;
#ifdef IMPOSTOR
    // Where this pixel's view ray meets the ball; pixels that miss it are not part of it.
    vec3 dir = u_ortho > 0.5 ? u_cameraForward : normalize(v_quad - u_cameraPos);
    vec3 origin = u_ortho > 0.5 ? v_quad - dir * (2.0 * v_sphere.w) : u_cameraPos;
    vec3 oc = origin - v_sphere.xyz;
    float b = dot(oc, dir);
    float h = b * b - (dot(oc, oc) - v_sphere.w * v_sphere.w);
    if (h < 0.0) discard;
    vec3 world = origin + dir * (-b - sqrt(h));
    vec3 normal = (world - v_sphere.xyz) / v_sphere.w;
    vec4 clip = u_viewProj * vec4(world, 1.0);
    gl_FragDepth = clamp(clip.z / clip.w * 0.5 + 0.5, 0.0, 1.0);
#else
    vec3 world = v_world;
    vec3 normal = v_normal;
    if (u_useTex > 0.5) base *= texture(u_tex, v_uv);
#endif
    vec3 rgb = base.rgb;
#ifdef LIT
    vec3 n = normalize(normal);
    vec3 toEye = normalize(u_cameraPos - world);
    vec3 light = u_ambient;
    vec3 shine = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= u_lightCount) break;
        vec3 l;
        float fall = 1.0;
        if (u_lightPos[i].w < 0.5) {
            l = -normalize(u_lightPos[i].xyz);
        } else {
            vec3 d = u_lightPos[i].xyz - world;
            float dist = length(d);
            l = d / max(dist, 1e-4);
            float r = clamp(1.0 - dist / max(u_lightColor[i].w, 1e-4), 0.0, 1.0);
            fall = r * r;
        }
        float diffuse = max(dot(n, l), 0.0);
        light += u_lightColor[i].rgb * diffuse * fall;
        vec3 h = normalize(l + toEye);
        float s = max(dot(n, h), 0.0);
        s *= s;  // s^32 by squaring, cheaper than pow()
        s *= s;
        s *= s;
        s *= s;
        s *= s;
        shine += u_lightColor[i].rgb * (s * 0.25 * fall * step(1e-4, diffuse));
    }
    rgb = rgb * light + shine;
#endif
    if (u_fog.w > 0.0) {
        float d = length(u_cameraPos - world) * u_fog.w;
        rgb = mix(u_fog.rgb, rgb, clamp(exp(-d * d), 0.0, 1.0));
    }
    o_color = vec4(rgb, base.a);
}
)";

const char* kSpriteVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProj;
out vec4 v_color;
out vec2 v_uv;
out vec3 v_world;
void main() {
    v_color = a_color;
    v_uv = a_uv;
    v_world = a_position;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

const char* kSpriteFragment = R"(
in vec4 v_color;
in vec2 v_uv;
in vec3 v_world;
uniform sampler2D u_tex;
uniform float u_useTex;  // 0: solid ribbon, 1: the texture, 2: a soft round dot
uniform vec4 u_fog;
uniform vec3 u_cameraPos;
layout(location = 0) out vec4 o_color;
void main() {
    vec4 c = v_color;
    if (u_useTex > 1.5) {
        vec2 p = v_uv * 2.0 - 1.0;
        c.a *= clamp(1.0 - dot(p, p), 0.0, 1.0);
    } else if (u_useTex > 0.5) {
        c *= texture(u_tex, v_uv);
    }
    if (c.a <= 0.002) discard;
    if (u_fog.w > 0.0) {
        float d = length(u_cameraPos - v_world) * u_fog.w;
        c.rgb = mix(u_fog.rgb, c.rgb, clamp(exp(-d * d), 0.0, 1.0));
    }
    o_color = c;
}
)";

// The view ray through a pixel is an affine function of its screen position, so the ray is
// interpolated from the corners and each pixel only normalises it.
const char* kSkyVertex = R"(
uniform mat4 u_invViewProj;
out vec3 v_ray;
void main() {
    // One triangle that covers the screen, from the vertex number alone.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 a = u_invViewProj * vec4(p, -1.0, 1.0);
    vec4 b = u_invViewProj * vec4(p, 1.0, 1.0);
    v_ray = b.xyz / b.w - a.xyz / a.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(
in vec3 v_ray;
uniform vec4 u_top;
uniform vec4 u_horizon;
uniform vec4 u_bottom;
layout(location = 0) out vec4 o_color;
void main() {
    float y = normalize(v_ray).y;
    vec4 c = y >= 0.0 ? mix(u_horizon, u_top, sqrt(y)) : mix(u_horizon, u_bottom, sqrt(-y));
    o_color = vec4(c.rgb, 1.0);
}
)";

}  // namespace

GlBackend::GlBackend() {
    auto u = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
    auto meshProgram = [&u](const char* defines, const char* vertex = kMeshVertex) {
        MeshProgram p;
        p.id = gl::LinkProgram(vertex, kMeshFragment, defines);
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
        return p;
    };
    lit_ = meshProgram("#define LIT 1\n");
    unlit_ = meshProgram("");
    litBall_ = meshProgram("#define LIT 1\n#define IMPOSTOR 1\n", kImpostorVertex);
    unlitBall_ = meshProgram("#define IMPOSTOR 1\n", kImpostorVertex);

    sprite_.id = gl::LinkProgram(kSpriteVertex, kSpriteFragment);
    sprite_.viewProj = u(sprite_.id, "u_viewProj");
    sprite_.tex = u(sprite_.id, "u_tex");
    sprite_.useTex = u(sprite_.id, "u_useTex");
    sprite_.fog = u(sprite_.id, "u_fog");
    sprite_.cameraPos = u(sprite_.id, "u_cameraPos");

    sky_.id = gl::LinkProgram(kSkyVertex, kSkyFragment);
    sky_.invViewProj = u(sky_.id, "u_invViewProj");
    sky_.top = u(sky_.id, "u_top");
    sky_.horizon = u(sky_.id, "u_horizon");
    sky_.bottom = u(sky_.id, "u_bottom");

    GL_CHECK(glGenVertexArrays(1, &emptyVao_));
    GL_CHECK(glGenVertexArrays(1, &spriteVao_));
    GL_CHECK(glGenBuffers(1, &spriteVbo_));
    GL_CHECK(glGenBuffers(1, &instanceVbo_));
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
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

    // Balls: an octagon around the unit circle, one centre and radius per instance.
    float corners[2 * kBallCorners];
    for (int i = 0; i < kBallCorners; ++i) {
        const float a = (static_cast<float>(i) + 0.5f) * 6.2831853f / kBallCorners;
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
    glVertexAttribDivisor(4, 1);
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    GL_CHECK(glGenTextures(1, &white_));
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Front faces are clockwise on screen (x right, y up).
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    gl::CheckErrors("GlBackend setup", __FILE__, __LINE__);
}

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
}

GlBackend::GpuMesh& GlBackend::Upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[mesh.Id()];
    g.lastUsed = frame_;
    if (g.version == mesh.Version()) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    const size_t n = mesh.Vertices().size();
    std::vector<float> data;
    data.reserve(n * 8);
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3& p = mesh.Vertices()[i];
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
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    std::vector<GLuint> indices(mesh.Triangles().begin(), mesh.Triangles().end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    GL_CHECK(g.indexCount = static_cast<GLsizei>(indices.size()));
    g.version = mesh.Version();
    return g;
}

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

GlBackend::GpuTarget& GlBackend::TargetFor(const RenderTexture& target) {
    GpuTarget& g = targets_[target.Id()];
    g.lastUsed = frame_;
    if (g.fbo) return g;
    glGenTextures(1, &g.color);
    glBindTexture(GL_TEXTURE_2D, g.color);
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

GLuint GlBackend::TargetColor(std::uint64_t renderTextureId) {
    auto it = targets_.find(renderTextureId);
    if (it == targets_.end()) return 0;
    it->second.lastUsed = frame_;  // shown on screen keeps it alive
    return it->second.color;
}

void GlBackend::BindTarget(const RenderTexture* target, int screenWidth, int screenHeight) {
    if (target) {
        GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, TargetFor(*target).fbo));
        glViewport(0, 0, target->Width(), target->Height());
    } else {
        GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, 0));
        glViewport(0, 0, screenWidth, screenHeight);
    }
}

void GlBackend::Clear(bool color, const glm::vec4& c, bool depth) {
    GLbitfield bits = 0;
    if (color) {
        glClearColor(c.r, c.g, c.b, c.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (bits) GL_CHECK(glClear(bits));
}

void GlBackend::DrawSky(const glm::mat4& inverseViewProj, const glm::vec4& top,
                        const glm::vec4& horizon, const glm::vec4& bottom) {
    glUseProgram(sky_.id);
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

void GlBackend::ApplyBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case BlendMode::Transparent:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
}

void GlBackend::BeginPass(const glm::mat4& viewProj, const LightingUniforms& light,
                          glm::vec2 viewport) {
    for (const MeshProgram* p : {&lit_, &unlit_, &litBall_, &unlitBall_}) {
        glUseProgram(p->id);
        glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform2f(p->viewport, viewport.x, viewport.y);
        glUniform3fv(p->ambient, 1, glm::value_ptr(light.ambient));
        glUniform1i(p->lightCount, light.lightCount);
        glUniform4fv(p->lightPos, 4, glm::value_ptr(light.lightPos[0]));
        glUniform4fv(p->lightColor, 4, glm::value_ptr(light.lightColor[0]));
        glUniform4fv(p->fog, 1, glm::value_ptr(light.fog));
        glUniform3fv(p->cameraPos, 1, glm::value_ptr(light.cameraPos));
        glUniform3fv(p->cameraForward, 1, glm::value_ptr(light.cameraForward));
        glUniform3fv(p->cameraUp, 1, glm::value_ptr(light.cameraUp));
        glUniform1f(p->ortho, light.orthographic ? 1.0f : 0.0f);
        glUniform1i(p->tex, 0);
    }
    glUseProgram(sprite_.id);
    glUniformMatrix4fv(sprite_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform4fv(sprite_.fog, 1, glm::value_ptr(light.fog));
    glUniform3fv(sprite_.cameraPos, 1, glm::value_ptr(light.cameraPos));
    glUniform1i(sprite_.tex, 0);
    GL_CHECK(glUseProgram(0));
}

int GlBackend::DrawMesh(const Mesh& mesh, const Material& material, const glm::mat4* models,
                        int count) {
    GpuMesh& g = Upload(mesh);
    if (g.indexCount == 0 || count <= 0) return 0;
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Per instance: the model matrix and the normal matrix (inverse transpose), 25 floats.
    instanceData_.clear();
    for (int i = 0; i < count; ++i) {
        const glm::mat4& m = models[i];
        const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
        const float* mp = glm::value_ptr(m);
        const float* np = glm::value_ptr(n);
        instanceData_.insert(instanceData_.end(), mp, mp + 16);
        instanceData_.insert(instanceData_.end(), np, np + 9);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                 instanceData_.data(), GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(25 * sizeof(float));
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(4 + column);
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(sizeof(float) * 4 * column));
        glVertexAttribDivisor(4 + column, 1);
    }
    for (GLuint column = 0; column < 3; ++column) {
        glEnableVertexAttribArray(8 + column);
        glVertexAttribPointer(8 + column, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(sizeof(float) * (16 + 3 * column)));
        glVertexAttribDivisor(8 + column, 1);
    }
    const MeshProgram& p = material.Shader() == ShaderKind::Lit ? lit_ : unlit_;
    glUseProgram(p.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureFor(material.mainTexture().get()));
    glUniform1f(p.useTex, material.mainTexture() ? 1.0f : 0.0f);
    glUniform4fv(p.color, 1, glm::value_ptr(material.color()));
    glUniform1f(p.outline, 0.0f);
    ApplyBlend(material.Blend());
    GL_CHECK(glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, count));
    const float outline = material.OutlineWidth();
    if (outline <= 0.0f) return 1;
    // The back faces of a slightly larger hull, flat coloured, show as a rim around it.
    glUseProgram(unlit_.id);
    glUniform1f(unlit_.outline, outline);
    glUniform1f(unlit_.useTex, 0.0f);
    const Color oc =
        material.HasProperty("_OutlineColor") ? material.GetColor("_OutlineColor") : colors::kBlack;
    glUniform4fv(unlit_.color, 1, glm::value_ptr(oc));
    glCullFace(GL_FRONT);
    GL_CHECK(glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, count));
    glCullFace(GL_BACK);
    glUniform1f(unlit_.outline, 0.0f);
    return 2;
}

void GlBackend::DrawSpheres(const Material& material, const glm::vec4* spheres, int count) {
    if (count <= 0) return;
    const MeshProgram& p = material.Shader() == ShaderKind::Lit ? litBall_ : unlitBall_;
    glUseProgram(p.id);
    glUniform4fv(p.color, 1, glm::value_ptr(material.color()));
    glUniform1f(p.useTex, 0.0f);
    ApplyBlend(BlendMode::Opaque);
    glDisable(GL_CULL_FACE);  // the quad's winding depends on how it was turned to the camera
    glBindVertexArray(ballVao_);
    glBindBuffer(GL_ARRAY_BUFFER, ballVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(glm::vec4) * count), spheres,
                 GL_STREAM_DRAW);
    GL_CHECK(glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, kBallCorners, count));
    glEnable(GL_CULL_FACE);
}

void GlBackend::DrawSprites(const std::vector<SpriteVertex>& vertices, const Material& material) {
    if (vertices.empty()) return;
    glUseProgram(sprite_.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureFor(material.mainTexture().get()));
    float mode = 0.0f;
    if (material.mainTexture()) {
        mode = 1.0f;
    } else if (material.Shader() == ShaderKind::Particles) {
        mode = 2.0f;
    }
    glUniform1f(sprite_.useTex, mode);
    ApplyBlend(material.Blend() == BlendMode::Opaque ? BlendMode::Transparent : material.Blend());
    glDisable(GL_CULL_FACE);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    GL_CHECK(glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size())));
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

void GlBackend::ReadPixels(const RenderTexture* source, int x, int y, int w, int h,
                           std::vector<std::uint8_t>& out) {
    out.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, source ? TargetFor(*source).fbo : 0));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    GL_CHECK(glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data()));
}

void GlBackend::Collect(std::uint64_t frame, std::uint64_t frames) {
    frame_ = frame;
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
