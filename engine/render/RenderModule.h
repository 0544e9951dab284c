#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/render/GlBackend.h"
#include "engine/render/UiRenderer.h"

namespace engine {

class Camera;
class RenderTexture;
class Texture2D;

/// What the renderer did in one frame (every camera of it).
struct RenderStats {
    int drawCalls = 0;
    long long triangles = 0;
    int cameras = 0;
};

/// Draws the scene at the end of every frame: each enabled camera in ascending depth, into its
/// render texture or the window, with mesh renderers (opaque first, then outlines, then blended
/// ones back to front), trails, lines and particle systems; then, when the engine has a UI, the
/// frame's UI draw list over the screen's frame (the window outside it stays black). Install it
/// only with a current GL context that outlives it; a headless engine simply has none.
/// Over its first frames, a few milliseconds each, it also draws every program once in each state
/// a frame can ask of it (blend modes, textured or not, outlines, balls, sprites) into a small
/// render texture of its own: a driver that builds its shader variants at the first draw (a
/// software renderer) builds them while the player draws the machine, not in the frame a fight
/// first needs them.
class RenderModule : public EngineModule {
public:
    RenderModule();
    ~RenderModule() override;

    int Order() const override { return 1000; }
    void EndFrame() override;

    /// Draws one camera now (Camera::Render).
    void RenderCamera(Camera& camera);
    /// Copies pixels of `source` (null: the screen, in pixels of its frame) into `texture` at
    /// (destX, destY).
    void ReadPixels(const RenderTexture* source, int x, int y, int w, int h, Texture2D& texture,
                    int destX, int destY);
    /// The whole window as it was drawn this frame, bars included (call before the buffers are
    /// swapped).
    std::shared_ptr<Texture2D> ReadScreen();

    /// The previous complete frame's figures.
    const RenderStats& LastFrameStats() const { return last_; }

private:
    /// Makes the next first draws described above until `budgetMs` have gone (one at least).
    void WarmUp(double budgetMs);
    void DrawCamera(Camera& camera);
    void DrawUi();
    /// Reports the GL errors raised so far, naming `pass`, where asking is cheap
    /// (gl::kCheckEveryPass).
    void CheckPassErrors(const char* pass);
    // ReadPixels in window pixels.
    void CopyPixels(const RenderTexture* source, int x, int y, int w, int h, Texture2D& texture,
                    int destX, int destY);

    std::unique_ptr<GlBackend> gl_;
    std::unique_ptr<UiRenderer> ui_;
    bool screenDrawn_ = false;  // a camera drew into the window during this frame
    RenderStats current_;
    RenderStats last_;
    std::vector<SpriteVertex> scratch_;
    std::size_t warmedUp_ = 0;                     // first draws made so far
    std::unique_ptr<RenderTexture> warmUpTarget_;  // where they are made; gone once all are
};

}  // namespace engine
