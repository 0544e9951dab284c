#pragma once

#include "engine/platform/Window.h"

// One hidden window (SDL's offscreen driver under CTest) for the whole test process. It is never
// closed: the GL driver frees its own state only partly when unloaded, which the leak checker
// would report against us.
inline engine::Window* SharedWindow() {
    static engine::Window* window = [] {
        engine::WindowOptions options;
        options.width = 64;
        options.height = 64;
        options.hidden = true;
        options.vsync = false;
        return engine::Window::Create(options).release();
    }();
    return window;
}
