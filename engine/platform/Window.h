#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Texture2D;

struct WindowOptions {
    std::string title = "Game";
    int width = 540;  // portrait phone shape
    int height = 960;
    bool fullscreen = false;
    bool resizable = true;
    bool hidden = false;  // no window on screen (tests, screenshots)
    bool vsync = true;
};

/// An SDL window with a current GL context (desktop 3.3 core, or ES 3.0 in a GLES build). With no
/// display (no DISPLAY or WAYLAND_DISPLAY) SDL's offscreen driver is used, so frames can still be
/// drawn and read back. Destroy it after everything that holds GL objects (the render module).
class Window {
public:
    /// The window, or null with the reason logged as an error.
    static std::unique_ptr<Window> Create(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window_; }
    /// Size of the drawing area in pixels.
    void DrawableSize(int& width, int& height) const;
    /// Shows the frame drawn since the last call; flushes GL first so frames never pile up.
    void Swap();
    /// The picture the desktop shows for the window (title bar, task bar).
    void SetIcon(const Texture2D& picture);
    /// The video driver in use ("x11", "wayland", "offscreen").
    static std::string DriverName();

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
