#pragma once

namespace engine {

/// Size of the window's drawing area in pixels (540 x 960 until a window says otherwise, so
/// headless runs see a portrait phone screen).
class Screen {
public:
    static int Width();
    static int Height();
    /// Set by the application loop whenever the window's drawable size changes.
    static void SetSize(int width, int height);
};

}  // namespace engine
