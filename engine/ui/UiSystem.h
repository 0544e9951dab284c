#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;

/// One graphic met by the layout pass, in drawing order.
struct UiDrawnGraphic {
    Ref<Graphic> graphic;
    std::int32_t clip = -1;  // index into the pass's clip rectangles
};

/// The UI's engine module: the screen size, the live canvases, the layout pass and the frame's
/// draw list. Its EndFrame (Order -100, before a renderer's) lays the UI out; the draw list is
/// written from that layout only when something reads DrawList() (the renderer, a test, a
/// preview), so a headless run does not pay for quads nobody draws.
class UiSystem : public EngineModule {
public:
    int Order() const override { return -100; }
    void EndFrame() override;

    /// The screen (window) size in pixels; canvases follow it at the next layout pass.
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);

    /// Lays every canvas out (anchors, layout groups) and lists its active graphics in drawing
    /// order; the result is valid until the next call.
    const std::vector<UiDrawnGraphic>& UpdateLayout();
    /// The graphics of the last UpdateLayout, in drawing order.
    const std::vector<UiDrawnGraphic>& Drawn() const { return drawn_; }
    const std::vector<UiScreenRect>& ClipRects() const { return clipRects_; }
    /// Lays out and writes this frame's quads.
    const UiDrawList& BuildDrawList();
    /// The quads of the last layout pass, written on the first read after it; valid until the
    /// next layout pass or BuildDrawList.
    const UiDrawList& DrawList();

private:
    void Visit(GameObject& go, std::int32_t clip);
    std::int32_t PushClip(std::int32_t parent, const UiScreenRect& rect);
    void WriteDrawList();

    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<UiDrawnGraphic> drawn_;
    std::vector<UiScreenRect> clipRects_;
    UiDrawList drawList_;
    bool drawListWritten_ = false;  // drawList_ holds the quads of the last layout pass
};

}  // namespace engine::ui
