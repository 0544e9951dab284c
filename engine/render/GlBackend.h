#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Gl.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// Per-draw light and fog values of one camera pass.
struct LightingUniforms {
    glm::vec3 ambient{0.0f};
    int lightCount = 0;
    glm::vec4 lightPos[4];    // w = 0: xyz is the direction light travels; w = 1: a position
    glm::vec4 lightColor[4];  // rgb times intensity; w = range of a point light
    glm::vec4 fog{0.0f};      // rgb, density (0: no fog)
    glm::vec3 cameraPos{0.0f};
    // The camera's axes and kind, for balls drawn as camera-facing polygons.
    glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};
    glm::vec3 cameraUp{0.0f, 1.0f, 0.0f};
    bool orthographic = false;
};

/// A vertex of camera-facing geometry (trails, lines, particles).
struct SpriteVertex {
    glm::vec3 position;
    glm::vec4 color;
    glm::vec2 uv;
};

/// The GL side of the renderer: shader programs, GPU copies of meshes, textures and render
/// targets (made on first use, refreshed when their version changes, freed when unused for a
/// while or when the backend goes), and the draw calls themselves. Needs a current GL context for
/// its whole life.
class GlBackend {
public:
    GlBackend();
    ~GlBackend();
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    /// Makes `target` the draw target with a viewport of its size, or (null) the window with the
    /// viewport and the scissor on `windowArea` (clears then stay inside it too).
    void BindTarget(const RenderTexture* target, const PixelRect& windowArea);
    void Clear(bool color, const glm::vec4& clearColor, bool depth);
    void DrawSky(const glm::mat4& inverseViewProj, const glm::vec4& top, const glm::vec4& horizon,
                 const glm::vec4& bottom);
    /// Copies the sky of a view (the inverse of its projection times its rotation) into the
    /// window's `area`, from a picture drawn once and kept while the view, the colours and the
    /// area's size stay; then binds the window on `area` again.
    void CopySky(const glm::mat4& inverseViewProj, const glm::vec4& top, const glm::vec4& horizon,
                 const glm::vec4& bottom, const PixelRect& area);
    /// Sets what every draw of one camera pass shares; call before the pass's draws.
    void BeginPass(const glm::mat4& viewProj, const LightingUniforms& light, glm::vec2 viewport);
    /// Draws `count` copies of a mesh, one per model matrix, with a Lit or Unlit material (outline
    /// included when the material asks), in one instanced call. Returns the draw calls made.
    int DrawMesh(const Mesh& mesh, const Material& material, const glm::mat4* models, int count);
    /// Corners of the camera-facing polygon that draws one ball.
    static constexpr int kBallCorners = 4;
    /// Draws `count` balls (world centre xyz, radius w) with an opaque, untextured Lit or Unlit
    /// material as camera-facing polygons shaded per pixel like a sphere mesh, in one instanced
    /// call.
    void DrawSpheres(const Material& material, const glm::vec4* spheres, int count);
    /// Draws blended triangles of camera-facing geometry.
    void DrawSprites(const std::vector<SpriteVertex>& vertices, const Material& material);
    /// Reads RGBA pixels of `source` (null: the window) into `out`, bottom row first.
    void ReadPixels(const RenderTexture* source, int x, int y, int w, int h,
                    std::vector<std::uint8_t>& out);
    /// Frees GPU copies not used during the last `frames` frames.
    void Collect(std::uint64_t frame, std::uint64_t frames);
    /// The GL texture of `texture` (uploaded when its version changed, and then left bound; null:
    /// plain white); valid until it goes unused for a while.
    GLuint TextureFor(const Texture2D* texture);
    /// The colour texture of the render target with that id, or 0 when it was never drawn into.
    GLuint TargetColor(std::uint64_t renderTextureId);
    /// The frame number given to the last Collect.
    std::uint64_t Frame() const { return frame_; }
    /// Call before changing the program, blending or the depth mask behind the backend's back
    /// (another pass): it stops trusting what it set last.
    void ForgetState();

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        std::uint64_t version = 0;
        GLsizei indexCount = 0;
        std::uint64_t lastUsed = 0;
    };
    struct GpuTexture {
        GLuint id = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
    };
    struct GpuTarget {
        GLuint fbo = 0, color = 0, depth = 0;
        std::uint64_t lastUsed = 0;
    };
    // A per-draw uniform as last set on its program; unset (NaN) until the first upload.
    template <typename T>
    struct Kept {
        T value = T(std::numeric_limits<float>::quiet_NaN());
    };
    struct MeshProgram {
        GLuint id = 0;
        GLint viewProj, color, tex, useTex, outline, viewport;
        GLint ambient, lightCount, lightPos, lightColor, fog, cameraPos;
        GLint cameraForward, cameraUp, ortho;
        GLint pattern, patternColor, gloss;
        // The per-draw uniforms as last set: a draw that changes nothing sends nothing.
        Kept<float> keptUseTex, keptOutline, keptPattern, keptGloss;
        Kept<glm::vec4> keptColor, keptPatternColor;
    };
    struct SpriteProgram {
        GLuint id = 0;
        GLint viewProj, tex, useTex, fog, cameraPos;
    };
    struct SkyProgram {
        GLuint id = 0;
        GLint invViewProj, top, horizon, bottom;
    };

    static constexpr int kInstanceFloats = 25;  // a model matrix and its normal matrix
    GpuMesh& Upload(const Mesh& mesh);
    /// Points the instance attributes of `vao` at the instance buffer (leaves `vao` bound).
    void PointInstanceAttributes(GLuint vao);
    GpuTarget& TargetFor(const RenderTexture& target);
    void ApplyBlend(BlendMode mode);
    /// Makes `program` the one in use unless it is already.
    void Use(GLuint program);
    /// Sets the surface uniforms of `material` (colour, pattern, gloss) on `program`, in use.
    static void ApplySurface(MeshProgram& program, const Material& material);
    static void Set(GLint location, Kept<float>& kept, float value);
    static void Set(GLint location, Kept<glm::vec4>& kept, const glm::vec4& value);

    MeshProgram lit_{};
    MeshProgram unlit_{};
    MeshProgram litBall_{};  // balls as camera-facing polygons
    MeshProgram unlitBall_{};
    SpriteProgram sprite_{};
    SkyProgram sky_{};
    GLuint copy_ = 0;  // draws the kept sky: a blit costs a software renderer a shader build
    // The sky last drawn for the window, and what it was drawn for.
    struct SkyCopy {
        GLuint fbo = 0, color = 0;
        int width = 0, height = 0;
        glm::mat4 inverseViewProj{0.0f};
        glm::vec4 top{0.0f}, horizon{0.0f}, bottom{0.0f};
    };
    SkyCopy skyCopy_;
    GLuint emptyVao_ = 0;
    GLuint spriteVao_ = 0, spriteVbo_ = 0;
    GLuint instanceVbo_ = 0;  // model matrices of the instances of one draw
    GLuint ballVao_ = 0, ballCornerVbo_ = 0, ballVbo_ = 0;
    std::vector<float> instanceData_;
    GLuint white_ = 0;
    std::uint64_t frame_ = 0;
    // What the GL was last told (every WebGL call is a trip through JavaScript); none: unknown.
    std::optional<GLuint> program_;
    std::optional<BlendMode> blend_;  // with its depth mask
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
    std::unordered_map<std::uint64_t, GpuTarget> targets_;
};

}  // namespace engine
