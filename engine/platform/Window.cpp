#include "engine/platform/Window.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Texture2D.h"

namespace engine {

// It owns SDL or GL objects: exactly one owner, never copied.
static_assert(!std::is_copy_constructible_v<Window> && !std::is_copy_assignable_v<Window>);

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Leak checking runs at exit, after SDL has unloaded the GL driver: the driver's own memory,
// still held by its globals, then reads as leaked from an unknown library, which no suppression
// can name. Keeping every loaded library resident lets the checker see those globals.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void KeepLibrariesLoaded() {}
#endif

#if !defined(__EMSCRIPTEN__)
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}
#endif

void RequestContext() {
#if defined(GAME_GLES)
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
#if !defined(__EMSCRIPTEN__)  // the page's canvas is the display
    if (!HasDisplay() && !std::getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
#endif
    // Fingers arrive as finger events; SDL's copies of them as mouse events would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // nor the mouse as a finger
    bool started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!started && !std::getenv("SDL_VIDEODRIVER")) {
        // A display that is named but does not answer: draw offscreen instead.
        Log::Warning(std::string("no display (") + SDL_GetError() + "); drawing offscreen");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    if (!started) {
        Log::Error(std::string("video start failed: ") + SDL_GetError());
        return nullptr;
    }
    RequestContext();
    Uint32 flags = SDL_WINDOW_OPENGL;
#if defined(__EMSCRIPTEN__)
    // The canvas follows the page's size (set in its style) at the screen's own pixel density.
    flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!w->window_) {
        Log::Error(std::string("window creation failed: ") + SDL_GetError());
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Log::Error(std::string("GL context creation failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    return w;
}

Window::~Window() {
    KeepLibrariesLoaded();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void Window::Swap() {
    // Without a flush the offscreen driver queues every frame's commands and memory grows with
    // the frame count (gigabytes over a few thousand frames); one per frame keeps it flat.
    GL_CHECK(glFlush());
    SDL_GL_SwapWindow(window_);
}

void Window::SetIcon(const Texture2D& picture) {
    const int w = picture.Width(), h = picture.Height();
    // SDL wants the top row first; the texture keeps the bottom one first.
    std::vector<std::uint8_t> rows(picture.RawData().size());
    const auto pitch = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        std::copy_n(picture.RawData().begin() + static_cast<std::ptrdiff_t>(pitch) * (h - 1 - y),
                    pitch, rows.begin() + static_cast<std::ptrdiff_t>(pitch) * y);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        rows.data(), w, h, 32, static_cast<int>(pitch), SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

std::string Window::DriverName() {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

}  // namespace engine
