#pragma once

#include <glm/glm.hpp>

namespace engine {

/// A rectangle of whole pixels, origin at the bottom-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    /// Whether the point (pixels, same origin) lies inside, edges included.
    bool Contains(glm::vec2 p) const {
        return p.x >= static_cast<float>(x) && p.y >= static_cast<float>(y) &&
               p.x <= static_cast<float>(x + width) && p.y <= static_cast<float>(y + height);
    }
    bool operator==(const PixelRect&) const = default;
};

/// The screen the game draws on: its frame, a rectangle of the window's drawing area. With a
/// frame aspect set, the frame is the largest rectangle of that shape centred in the window and
/// the rest shows black bars (letterbox or pillarbox); without one it is the whole window.
/// Width() and Height() are the frame's: cameras, the UI and pointer positions all live in it.
/// Until a window says otherwise the window is 540 x 960, so headless runs see a portrait phone.
class Screen {
public:
    static int Width();
    static int Height();
    /// The window's drawing area in pixels.
    static int WindowWidth();
    static int WindowHeight();
    /// Where the frame sits in the window.
    static PixelRect Frame();
    /// Set by the application loop whenever the window's drawable size changes.
    static void SetSize(int width, int height);
    /// The frame's width / height (9/16: a portrait phone); 0 or less fills the window.
    static void SetFrameAspect(float aspect);
    static float FrameAspect();
    /// Keeps the frame at exactly width x height, centred in the window whatever its size or the
    /// frame aspect (a replay plays in the frame it was recorded in); 0 lets it follow the window
    /// again.
    static void FixFrame(int width, int height);
    /// The largest rectangle of `aspect` (width / height) centred in a window of that size, in
    /// whole pixels; the whole window when `aspect` is 0 or less or the window has its shape.
    static PixelRect FitFrame(int windowWidth, int windowHeight, float aspect);
};

}  // namespace engine
