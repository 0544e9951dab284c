/*
 * Draws the whole picture at the end of a frame and keeps count of the work. EndFrame warms up
 * shader states, lets the caches free stale GPU copies, blackens the bars around the game's frame,
 * draws the enabled cameras by rising depth and puts the UI on top. DrawCamera sorts what a camera
 * sees into solid meshes, balls, blended meshes and camera-facing sprites, and sends each group to
 * gl_ in as few draws as the order allows. current_ gathers the counts until EndFrame moves them
 * to last_, and screenDrawn_ records whether a camera drew to the screen. RenderCamera runs the
 * same camera pass on demand.
 */
#include "engine/render/RenderModule.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Frames a GPU copy may go unused before it is freed.
constexpr std::uint64_t kUnusedFrames = 300;
// Time a frame may spend on first draws made ahead of need (one draw at least).
constexpr double kWarmUpMsPerFrame = 4.0;

// Layer n is bit n of the mask: an object on layer 3 shows when the mask contains 8. The layer
// must stay below the bit width of unsigned, or the shift is undefined.
bool Visible(const Component& c, unsigned mask) {
    return c.IsActiveAndEnabled() && (mask & (1u << c.gameObject()->Layer())) != 0;
}

// Takes the first four enabled lights in the order the scene returns them and ignores the rest.
// The fourth component of lightPos tells the kinds apart: 0 marks a direction, 1 a position. That
// of lightColor carries the range, and fog switched off is a density of 0. DrawCamera adds the
// camera's axes and projection kind afterwards.
LightingUniforms GatherLights(Scene& scene, const Camera& camera) {
    const RenderSettings& s = RenderSettings::Get();
    LightingUniforms u;
    u.ambient = glm::vec3(s.ambientLight);
    u.fog = s.fog ? glm::vec4(glm::vec3(s.fogColor), s.fogDensity) : glm::vec4(0.0f);
    u.cameraPos = camera.transform().Position();
    for (Light* light : scene.FindObjectsOfType<Light>()) {
        if (!light->Enabled() || u.lightCount == 4) continue;
        const int i = u.lightCount++;
        if (light->type == LightType::Directional) {
            u.lightPos[i] = glm::vec4(light->transform().Forward(), 0.0f);
        } else {
            u.lightPos[i] = glm::vec4(light->transform().Position(), 1.0f);
        }
        u.lightColor[i] = glm::vec4(glm::vec3(light->color) * light->intensity, light->range);
    }
    return u;
}

// Two triangles of a camera-facing strip between consecutive points.
void AppendRibbon(const std::vector<glm::vec3>& points, float startWidth, float endWidth,
                  const Color& startColor, const Color& endColor, const glm::vec3& eye,
                  std::vector<SpriteVertex>& out) {
    // Two points are the least that make a strip, and they also keep the n - 1 divisions below
    // from dividing by zero.
    const size_t n = points.size();
    if (n < 2) return;
    std::vector<glm::vec3> left(n), right(n);
    std::vector<Color> color(n);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        // The direction at a point runs from its previous neighbour to its next, so both segments
        // meeting there share one edge and the strip has no gaps at bends. The two ends use their
        // single neighbour.
        glm::vec3 along = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
        glm::vec3 side = glm::cross(along, eye - points[i]);
        const float len = glm::length(side);
        // The cross product vanishes when neighbours coincide or the strip points straight at the
        // eye; a fixed up direction then avoids dividing by zero.
        side = len > 1e-6f ? side / len : glm::vec3(0.0f, 1.0f, 0.0f);
        // Widths are full widths, so half goes to each side: from 0.4 to 0 over five points, the
        // second has t = 0.25, width 0.3 and half 0.15.
        const float half = 0.5f * (startWidth + (endWidth - startWidth) * t);
        left[i] = points[i] - side * half;
        right[i] = points[i] + side * half;
        color[i] = glm::mix(startColor, endColor, t);
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        const float u0 = static_cast<float>(i) / static_cast<float>(n - 1);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        SpriteVertex a{left[i], color[i], {u0, 0}}, b{right[i], color[i], {u0, 1}};
        SpriteVertex c{left[i + 1], color[i + 1], {u1, 0}}, d{right[i + 1], color[i + 1], {u1, 1}};
        // Both triangles share the edge b-c. The strip is written as a plain triangle list, six
        // vertices per segment, so separate ribbons can follow one another in the same buffer
        // without being joined.
        out.insert(out.end(), {a, b, c, c, b, d});
    }
}

void AppendParticles(const ParticleSystem& ps, const glm::vec3& right, const glm::vec3& up,
                     std::vector<SpriteVertex>& out) {
    // A system without a material is drawn untinted, as multiplying by white changes nothing.
    const Color tint = ps.sharedMaterial() ? ps.sharedMaterial()->color() : colors::kWhite;
    for (const ParticleSystem::Particle& p : ps.Particles()) {
        const float life = p.age / p.lifetime;
        Color c = p.color * tint;
        c.a *= ps.Opacity(p);
        // Size runs linearly from 1 to endSizeMultiplier times the start size: with a multiplier
        // of 3, a particle halfway through its life is drawn at twice its size.
        const float half = 0.5f * p.size * (1.0f + (ps.endSizeMultiplier - 1.0f) * life);
        const glm::vec3 r = right * half, u = up * half;
        SpriteVertex a{p.position - r - u, c, {0, 0}}, b{p.position + r - u, c, {1, 0}};
        SpriteVertex d{p.position - r + u, c, {0, 1}}, e{p.position + r + u, c, {1, 1}};
        out.insert(out.end(), {a, b, d, d, b, e});
    }
}

// A ball that a camera-facing polygon draws exactly like its mesh: an unchanged sphere under a
// uniform scale (no squash, no shear), with an opaque Lit or Unlit material without texture or
// outline, far enough in front of a perspective camera for the polygon to stay beyond the near
// plane. Gives the ball's world centre and radius.
bool AsBall(const MeshRenderer& r, const Material& m, const Camera& camera, float depth,
            glm::vec4& ball) {
    // These tests need no matrix work, so they come before the transform is examined.
    if (!r.mesh->IsSphere() || m.mainTexture() || m.Blend() != BlendMode::Opaque ||
        m.OutlineWidth() > 0.0f ||
        (m.Shader() != ShaderKind::Lit && m.Shader() != ShaderKind::Unlit)) {
        return false;
    }
    const glm::mat4 model = r.transform().LocalToWorldMatrix();
    const glm::vec3 x(model[0]), y(model[1]), z(model[2]);
    const float sx = glm::length(x), sy = glm::length(y), sz = glm::length(z);
    const float tolerance = 1e-3f * sx;
    // Equal column lengths rule out squash and near-zero dot products rule out shear. Dot products
    // grow with the square of the scale, hence the extra factor sx: at scale 2 the lengths may
    // differ by 0.002 and the dots may reach 0.004.
    if (std::abs(sx - sy) > tolerance || std::abs(sx - sz) > tolerance ||
        std::abs(glm::dot(x, y)) > tolerance * sx || std::abs(glm::dot(x, z)) > tolerance * sx ||
        std::abs(glm::dot(y, z)) > tolerance * sx) {
        return false;
    }
    const float radius = 0.5f * sx;
    // At radius 1 and a near plane of 0.3, the centre must be at least 2.6 in front of the camera;
    // anything closer is drawn from its triangles.
    if (!camera.orthographic && depth < 2.0f * radius + 2.0f * camera.nearClipPlane) return false;
    ball = glm::vec4(glm::vec3(model[3]), radius);
    return true;
}

}  // namespace

RenderModule::RenderModule()
    : gl_(std::make_unique<GlBackend>()), ui_(std::make_unique<UiRenderer>()) {}

namespace {

// One first draw: a program in one of the states a frame can ask of it.
struct WarmUpDraw {
    ShaderKind shader;
    BlendMode blend;
    bool textured;
    enum class Kind { Mesh, Outline, Balls, Sprites } kind;
};

// Yields 24 draws: 12 for meshes (three blends, with and without texture, two shaders), 8 for
// sprites and 4 for balls and outlines.
std::vector<WarmUpDraw> WarmUpDraws() {
    using Kind = WarmUpDraw::Kind;
    std::vector<WarmUpDraw> draws;
    for (const BlendMode blend : {BlendMode::Opaque, BlendMode::Transparent, BlendMode::Additive}) {
        for (const bool textured : {false, true}) {
            for (const ShaderKind shader : {ShaderKind::Lit, ShaderKind::Unlit})
                draws.push_back({shader, blend, textured, Kind::Mesh});
            // Sprites draw opaque materials blended as transparent ones.
            if (blend == BlendMode::Opaque) continue;
            for (const ShaderKind shader : {ShaderKind::Unlit, ShaderKind::Particles})
                draws.push_back({shader, blend, textured, Kind::Sprites});
        }
    }
    // AsBall accepts just opaque, untextured materials with these two shaders, so balls need no
    // other combination.
    for (const ShaderKind shader : {ShaderKind::Lit, ShaderKind::Unlit}) {
        draws.push_back({shader, BlendMode::Opaque, false, Kind::Balls});
        draws.push_back({shader, BlendMode::Opaque, false, Kind::Outline});
    }
    return draws;
}

}  // namespace

// Works through the list across several calls, with warmedUp_ as the place reached. Everything is
// drawn into a small target of its own, so none of it shows on screen.
void RenderModule::WarmUp(double budgetMs) {
    static const std::vector<WarmUpDraw> draws = WarmUpDraws();
    if (warmedUp_ >= draws.size()) return;
    constexpr int kSide = 8;
    if (!warmUpTarget_) warmUpTarget_ = std::make_unique<RenderTexture>(kSide, kSide);
    gl_->BindTarget(warmUpTarget_.get(), Screen::Frame());
    gl_->BeginPass(glm::mat4(1.0f), LightingUniforms{}, glm::vec2(static_cast<float>(kSide)));
    // Kept between calls, so that each call draws the same mesh and texture instead of new ones
    // that would each need a GPU copy.
    static const auto quad = Mesh::CreateQuad();
    static const auto texture = std::make_shared<Texture2D>(2, 2);
    const glm::mat4 model = glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    const auto start = std::chrono::steady_clock::now();
    do {
        // The index moves on before the draw, and the time is checked after it, so even a budget
        // of 0 advances by one entry and the list comes to an end.
        const WarmUpDraw& draw = draws[warmedUp_++];
        Material material(draw.shader);
        material.SetBlend(draw.blend);
        if (draw.textured) material.SetMainTexture(texture);
        switch (draw.kind) {
            case WarmUpDraw::Kind::Mesh: gl_->DrawMesh(*quad, material, &model, 1); break;
            case WarmUpDraw::Kind::Outline:
                // A positive value in an outline property is what sets this draw apart from the
                // plain mesh case above.
                material.SetFloat("_Outline", 0.01f);
                gl_->DrawMesh(*quad, material, &model, 1);
                break;
            case WarmUpDraw::Kind::Balls: {
                const glm::vec4 ball(0.0f, 0.0f, 0.0f, 0.5f);
                gl_->DrawSpheres(material, &ball, 1);
                break;
            }
            case WarmUpDraw::Kind::Sprites: {
                const std::vector<SpriteVertex> triangle = {
                    {{-0.5f, -0.5f, 0.0f}, glm::vec4(1.0f), {0.0f, 0.0f}},
                    {{0.5f, -0.5f, 0.0f}, glm::vec4(1.0f), {1.0f, 0.0f}},
                    {{0.0f, 0.5f, 0.0f}, glm::vec4(1.0f), {0.5f, 1.0f}}};
                gl_->DrawSprites(triangle, material);
                break;
            }
        }
    } while (warmedUp_ < draws.size() &&
             std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count() < budgetMs);
    // The target is of no use once the list is done; warmedUp_ does not go back, so the early
    // return above keeps it from being made again.
    if (warmedUp_ >= draws.size()) warmUpTarget_.reset();
}

RenderModule::~RenderModule() = default;

void RenderModule::EndFrame() {
    Engine& engine = Engine::Current();
    // After the first frame, which nothing may hold up.
    if (engine.GetClock().FrameCount() > 1) WarmUp(kWarmUpMsPerFrame);
    gl_->Collect(engine.GetClock().FrameCount(), kUnusedFrames);
    ui_->Collect(engine.GetClock().FrameCount(), kUnusedFrames);
    std::vector<Camera*> cameras = engine.GetScene().FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](Camera* c) { return !c->Enabled(); });
    // A higher depth is drawn later and so lands on top. The stable sort keeps cameras of equal
    // depth in scene order, which stops them from swapping between frames.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const glm::vec4 black(0.0f, 0.0f, 0.0f, 1.0f);
    const PixelRect window{0, 0, Screen::WindowWidth(), Screen::WindowHeight()};
    // This clears the whole window, so it has to come before the cameras or it would wipe their
    // pictures.
    if (Screen::Frame() != window) {
        // The bars around the game's frame.
        gl_->BindTarget(nullptr, window);
        gl_->Clear(true, black, true);
    }
    for (Camera* camera : cameras) DrawCamera(*camera);
    // The flag is also set by a RenderCamera call to the screen earlier in the frame, whose
    // picture is then kept.
    if (!screenDrawn_) {
        // No camera covered the frame: start from black rather than last frame's leftovers.
        gl_->BindTarget(nullptr, Screen::Frame());
        gl_->Clear(true, black, true);
    }
    DrawUi();
    screenDrawn_ = false;
    // The counts are handed over after the UI pass so that last_ describes a complete frame,
    // including RenderCamera calls made since the previous EndFrame.
    last_ = current_;
    current_ = {};
}

// Goes after all cameras, over the game's frame alone. With no UI module or an empty list it
// returns before touching the target. Each quad counts as two triangles.
void RenderModule::DrawUi() {
    auto* ui = Engine::Current().FindModule<ui::UiSystem>();
    if (!ui || ui->DrawList().quads.empty()) return;
    const ui::UiDrawList& list = ui->DrawList();
    gl_->BindTarget(nullptr, Screen::Frame());
    current_.drawCalls += ui_->Draw(list, *gl_, Screen::Frame());
    CheckPassErrors("UI pass");
    current_.triangles += static_cast<long long>(list.quads.size()) * 2;
}

// Draws at once and not at the end of the frame. An enabled camera is still drawn again by
// EndFrame.
void RenderModule::RenderCamera(Camera& camera) { DrawCamera(camera); }

// The order of the passes matters: a copied sky, then solid meshes and balls, then a sky drawn
// behind them if none was copied, then blended meshes from far to near, and last trails, lines and
// particles. Blended things need everything behind them to be in the picture already.
void RenderModule::DrawCamera(Camera& camera) {
    Scene& scene = Engine::Current().GetScene();
    ++current_.cameras;
    // A camera without a target texture draws to the screen. The flag is only ever raised here, so
    // a later camera with a texture does not undo it.
    screenDrawn_ = screenDrawn_ || !camera.targetTexture;
    gl_->BindTarget(camera.targetTexture.get(), Screen::Frame());
    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 viewProj = camera.ProjectionMatrix() * view;
    const RenderSettings& settings = RenderSettings::Get();
    switch (camera.clearFlags) {
        case CameraClear::Sky:
            gl_->Clear(false, {}, true);  // the sky comes as a copy or after the solid meshes
            break;
        case CameraClear::SolidColor: gl_->Clear(true, camera.backgroundColor, true); break;
        case CameraClear::DepthOnly: gl_->Clear(false, {}, true); break;
        case CameraClear::Nothing: break;
    }
    // The sky of a camera on the screen is copied in first from a picture kept while the view
    // turns no further (a moving camera that does not turn keeps it): a copy costs a third of
    // working the gradient out at every pixel, and a software renderer shades the pixels that
    // solid meshes cover anyway.
    const bool skyCopied = camera.clearFlags == CameraClear::Sky && !camera.targetTexture;
    if (skyCopied) {
        // Cutting the view down to its rotation removes the camera's position, so the matrix stays
        // the same while the camera moves without turning.
        const glm::mat4 turn = camera.ProjectionMatrix() * glm::mat4(glm::mat3(view));
        gl_->CopySky(glm::inverse(turn), settings.skyTop, settings.skyHorizon, settings.skyBottom,
                     Screen::Frame());
    }
    LightingUniforms light = GatherLights(scene, camera);
    light.cameraForward = camera.transform().Forward();
    light.cameraUp = camera.transform().Up();
    light.orthographic = camera.orthographic;
    const glm::vec2 viewport(static_cast<float>(camera.PixelWidth()),
                             static_cast<float>(camera.PixelHeight()));
    const unsigned mask = camera.cullingMask;
    gl_->BeginPass(viewProj, light, viewport);
    // Stands in for a missing material. Being static, it keeps one address, which the grouping by
    // material pointer below relies on.
    static const Material kDefault;

    // Opaque meshes first, then blended ones from far to near.
    struct Item {
        MeshRenderer* renderer;
        const Mesh* mesh;  // the renderer's mesh or the coarser copy its screen size calls for
        float depth;
    };
    // Pixels covered by one unit at distance 1, or at any distance when orthographic. With a
    // viewport 1080 high, a 60 degree field of view gives about 935, so a ball of diameter 1 at
    // depth 10 spans about 94 pixels; an orthographic size of 5 gives 108 per unit.
    const float pixelsPerUnitAtOne =
        camera.orthographic
            ? viewport.y / (2.0f * camera.orthographicSize)
            : viewport.y / (2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
    // Pairs the longest side of the box with the largest scale, even if they lie on different
    // axes. The estimate thus leans towards too large, which favours the finer mesh.
    auto screenSize = [&](const MeshRenderer& r, float depth) {
        const Bounds b = r.mesh->GetBounds();
        const glm::vec3 s = r.transform().LossyScale();
        const float across = 2.0f * std::max({b.extents.x, b.extents.y, b.extents.z}) *
                             std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
        if (camera.orthographic) return across * pixelsPerUnitAtOne;
        // At or behind the camera plane the division would blow up or turn negative, so the mesh
        // counts as huge and keeps its detail.
        return depth > 1e-3f ? across * pixelsPerUnitAtOne / depth : 1e9f;
    };
    std::vector<Item> opaque, blended;
    struct Ball {
        const Material* material;
        glm::vec4 sphere;
    };
    std::vector<Ball> balls;
    glm::vec4 sphere;
    for (MeshRenderer* r : scene.FindObjectsOfType<MeshRenderer>()) {
        if (!r->mesh || !Visible(*r, mask)) continue;
        const Material* m = r->sharedMaterial().get();
        // View space looks along +z, so the depth is positive in front of the camera. It is
        // measured at the object's origin, not at its nearest point.
        const float depth = (view * glm::vec4(r->transform().Position(), 1.0f)).z;
        // Tried before a coarser copy is chosen, since a ball drawn as a polygon needs no
        // triangles. `sphere` is written when the test succeeds and is read in that case alone.
        if (AsBall(*r, m ? *m : kDefault, camera, depth, sphere)) {
            balls.push_back({m ? m : &kDefault, sphere});
            continue;
        }
        const Mesh* mesh = r->mesh->Lods().empty() ? r->mesh.get()
                                                   : &r->mesh->ForScreenSize(screenSize(*r, depth));
        ((m && m->Blend() != BlendMode::Opaque) ? blended : opaque).push_back({r, mesh, depth});
    }
    std::stable_sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) {
        // sortingOrder outranks distance, so a higher value is drawn later even if it lies farther
        // away. Equal items keep their scene order.
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) {
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        }
        return a.depth > b.depth;
    });
    // Solid meshes sharing a mesh and a material go in one instanced draw; blended ones are drawn
    // one by one, in order.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        // Addresses say nothing about what should be drawn first; the sort just puts equal pairs
        // side by side for the loop below. Copies of different detail are different meshes and so
        // form runs of their own.
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.renderer->sharedMaterial() < b.renderer->sharedMaterial();
    });
    std::vector<glm::mat4> models;
    // Takes mesh and material from the first item for the whole range, so callers must pass items
    // that agree in both.
    auto drawRun = [&](const std::vector<Item>& list, size_t first, size_t last) {
        MeshRenderer& r = *list[first].renderer;
        const Mesh& mesh = *list[first].mesh;
        const Material& m = r.sharedMaterial() ? *r.sharedMaterial() : kDefault;
        models.clear();
        for (size_t i = first; i < last; ++i)
            models.push_back(list[i].renderer->transform().LocalToWorldMatrix());
        const int calls = gl_->DrawMesh(mesh, m, models.data(), static_cast<int>(models.size()));
        current_.drawCalls += calls;
        // DrawMesh reports how many draw calls it made, and each one covers every instance: 12
        // triangles, 2 calls and 10 instances count as 240.
        current_.triangles += static_cast<long long>(mesh.Triangles().size() / 3) * calls *
                              static_cast<long long>(models.size());
    };
    // Each pass extends the run while mesh and material match, so A, A, B with one material
    // becomes two draws.
    for (size_t first = 0; first < opaque.size();) {
        size_t last = first + 1;
        while (last < opaque.size() && opaque[last].mesh == opaque[first].mesh &&
               opaque[last].renderer->sharedMaterial() ==
                   opaque[first].renderer->sharedMaterial()) {
            ++last;
        }
        drawRun(opaque, first, last);
        first = last;
    }
    // Balls, one polygon each, in one instanced draw per material.
    std::stable_sort(balls.begin(), balls.end(),
                     [](const Ball& a, const Ball& b) { return a.material < b.material; });
    std::vector<glm::vec4> spheres;
    for (size_t first = 0; first < balls.size();) {
        size_t last = first;
        spheres.clear();
        // `last` starts on the item it is compared with, so each run holds at least one ball and
        // the outer loop moves on.
        while (last < balls.size() && balls[last].material == balls[first].material)
            spheres.push_back(balls[last++].sphere);
        gl_->DrawSpheres(*balls[first].material, spheres.data(), static_cast<int>(spheres.size()));
        ++current_.drawCalls;
        // A convex polygon splits into two triangles fewer than it has corners.
        current_.triangles +=
            (GlBackend::kBallCorners - 2) * static_cast<long long>(spheres.size());
        first = last;
    }
    // Reached by sky cameras with a target texture. It must precede the blended meshes, which
    // would otherwise mix with the cleared background instead of the sky.
    if (camera.clearFlags == CameraClear::Sky && !skyCopied) {
        // At the far plane, behind the depth test: only pixels no solid mesh covered show it.
        gl_->DrawSky(glm::inverse(viewProj), settings.skyTop, settings.skyHorizon,
                     settings.skyBottom);
        ++current_.drawCalls;
        ++current_.triangles;
    }
    for (size_t i = 0; i < blended.size(); ++i) drawRun(blended, i, i + 1);

    // Camera-facing geometry, blended over everything solid. Neighbours in the drawing order that
    // share a material go in one draw, in the same order: the picture is the same, the state
    // changes fewer.
    const glm::vec3 eye = camera.transform().Position();
    // Null until the first sprites arrive. It is not dereferenced before then, because
    // drawGathered returns while scratch_ is empty.
    const Material* gathered = nullptr;  // the material of the sprites in scratch_
    auto drawGathered = [&] {
        if (scratch_.empty()) return;
        gl_->DrawSprites(scratch_, *gathered);
        ++current_.drawCalls;
        current_.triangles += static_cast<long long>(scratch_.size() / 3);
        scratch_.clear();
    };
    // Gives the buffer to append to, after drawing what it holds if the material changes. As an
    // argument it is evaluated before the Append function runs, so new vertices cannot land in the
    // old batch. Materials A, A, B in turn make two draws.
    auto spritesOf = [&](Renderer& r) -> std::vector<SpriteVertex>& {
        const Material* m = r.sharedMaterial() ? r.sharedMaterial().get() : &kDefault;
        if (m != gathered) {
            drawGathered();
            gathered = m;
        }
        return scratch_;
    };
    scratch_.clear();
    for (TrailRenderer* t : scene.FindObjectsOfType<TrailRenderer>()) {
        if (!Visible(*t, mask)) continue;
        std::vector<glm::vec3> points = t->GetPositions();
        // The recorded points may lag behind the object; the current position is added unless it
        // is already the last one, which would make a segment of no length.
        if (t->emitting && !points.empty() && points.back() != t->transform().Position()) {
            points.push_back(t->transform().Position());  // the head follows the emitter
        }
        // The newest point is the head: widths and colours run from head to tail.
        std::reverse(points.begin(), points.end());
        AppendRibbon(points, t->startWidth, t->endWidth, t->startColor, t->endColor, eye,
                     spritesOf(*t));
    }
    for (LineRenderer* l : scene.FindObjectsOfType<LineRenderer>()) {
        if (!Visible(*l, mask)) continue;
        std::vector<glm::vec3> points = l->Positions();
        if (!l->useWorldSpace) {
            // `points` is a copy, so moving it to world space leaves the line's own positions in
            // local space.
            for (glm::vec3& p : points) p = l->transform().TransformPoint(p);
        }
        // Repeating the first point closes the loop: three points become four and give three
        // segments. With two, the closing segment would just retrace the line.
        if (l->loop && points.size() > 2) points.push_back(points.front());
        AppendRibbon(points, l->startWidth, l->endWidth, l->startColor, l->endColor, eye,
                     spritesOf(*l));
    }
    // The first two columns of the rotation are the camera's right and up in world space, so all
    // particles lie parallel to the picture.
    const glm::mat3 rot = glm::mat3_cast(camera.transform().Rotation());
    for (ParticleSystem* ps : scene.FindObjectsOfType<ParticleSystem>()) {
        // An empty system is skipped before spritesOf, where its material could split a batch for
        // nothing.
        if (!Visible(*ps, mask) || ps->Particles().empty()) continue;
        AppendParticles(*ps, rot[0], rot[1], spritesOf(*ps));
    }
    // A batch is otherwise drawn when the material changes, so the last one is still waiting here.
    drawGathered();
    CheckPassErrors("camera pass");
}

void RenderModule::CheckPassErrors(const char* pass) {
    if (gl::kCheckEveryPass) gl::CheckErrors(pass, __FILE__, __LINE__);
}

void RenderModule::ReadPixels(const RenderTexture* source, int x, int y, int w, int h,
                              Texture2D& texture, int destX, int destY) {
    const PixelRect frame = Screen::Frame();
    // Screen coordinates count from the corner of the game's frame and are shifted to the
    // window's: in a frame starting at x = 100, 5 becomes 105. Textures have no such offset.
    if (!source) {
        x += frame.x;
        y += frame.y;
    }
    CopyPixels(source, x, y, w, h, texture, destX, destY);
}

// Copies four bytes per pixel, row by row, and leaves out pixels that fall outside the texture, so
// a destination may be negative or reach past the edge. In a block 10 wide, row 2, column 3 starts
// at byte 92.
void RenderModule::CopyPixels(const RenderTexture* source, int x, int y, int w, int h,
                              Texture2D& texture, int destX, int destY) {
    std::vector<std::uint8_t> pixels;
    gl_->ReadPixels(source, x, y, w, h, pixels);
    std::vector<std::uint8_t>& dst = texture.MutableRawData();
    for (int row = 0; row < h; ++row) {
        const int ty = destY + row;
        if (ty < 0 || ty >= texture.Height()) continue;
        for (int col = 0; col < w; ++col) {
            const int tx = destX + col;
            if (tx < 0 || tx >= texture.Width()) continue;
            const size_t from =
                (static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)) * 4;
            const size_t to = (static_cast<size_t>(ty) * static_cast<size_t>(texture.Width()) +
                               static_cast<size_t>(tx)) *
                              4;
            std::copy_n(&pixels[from], 4, &dst[to]);
        }
    }
}

// Calls CopyPixels directly because it wants the whole window, bars included; ReadPixels would
// shift the origin to the game's frame.
std::shared_ptr<Texture2D> RenderModule::ReadScreen() {
    auto shot = std::make_shared<Texture2D>(Screen::WindowWidth(), Screen::WindowHeight());
    CopyPixels(nullptr, 0, 0, shot->Width(), shot->Height(), *shot, 0, 0);
    return shot;
}

}  // namespace engine
