/*
 * Works out which rectangle of the window the game draws in and keeps it as file-level state. The
 * setters store a window size, an aspect or a fixed size and then call UpdateFrame, which
 * recomputes g_frame, so the getters only return stored values. A fixed size wins over the aspect.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int g_windowWidth = 540;
int g_windowHeight = 960;
float g_aspect = 0.0f;
PixelRect g_frame{0, 0, 540, 960};
int g_fixedWidth = 0;  // 0: the frame follows the window
int g_fixedHeight = 0;

void UpdateFrame() {
    if (g_fixedWidth > 0) {
        g_frame = {(g_windowWidth - g_fixedWidth) / 2, (g_windowHeight - g_fixedHeight) / 2,
                   g_fixedWidth, g_fixedHeight};
        return;
    }
    g_frame = Screen::FitFrame(g_windowWidth, g_windowHeight, g_aspect);
}
}  // namespace

int Screen::Width() { return g_frame.width; }
int Screen::Height() { return g_frame.height; }
int Screen::WindowWidth() { return g_windowWidth; }
int Screen::WindowHeight() { return g_windowHeight; }
PixelRect Screen::Frame() { return g_frame; }
float Screen::FrameAspect() { return g_aspect; }

void Screen::SetSize(int width, int height) {
    // A side of zero or less keeps its old value, so the stored window is never empty.
    if (width > 0) g_windowWidth = width;
    if (height > 0) g_windowHeight = height;
    UpdateFrame();
}

void Screen::SetFrameAspect(float aspect) {
    g_aspect = aspect > 0.0f ? aspect : 0.0f;
    UpdateFrame();
}

void Screen::FixFrame(int width, int height) {
    // Both sides have to be positive; otherwise both are cleared and the frame follows the window.
    const bool fixed = width > 0 && height > 0;
    g_fixedWidth = fixed ? width : 0;
    g_fixedHeight = fixed ? height : 0;
    UpdateFrame();
}

PixelRect Screen::FitFrame(int windowWidth, int windowHeight, float aspect) {
    const PixelRect whole{0, 0, windowWidth, windowHeight};
    if (aspect <= 0.0f || windowWidth <= 0 || windowHeight <= 0) return whole;
    const float w = static_cast<float>(windowWidth), h = static_cast<float>(windowHeight);
    if (w > h * aspect) {  // too wide: bars left and right
        // A 1920 x 1080 window at 9/16 gives 607.5, rounded to 608, and x = 656. The clamp leaves
        // at least one column for extreme aspects.
        const int width = std::clamp(static_cast<int>(std::lround(h * aspect)), 1, windowWidth);
        return {(windowWidth - width) / 2, 0, width, windowHeight};
    }
    const int height = std::clamp(static_cast<int>(std::lround(w / aspect)), 1, windowHeight);
    return {0, (windowHeight - height) / 2, windowWidth, height};
}

}  // namespace engine
