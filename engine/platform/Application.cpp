#include "engine/platform/Application.h"

#include <chrono>
#include <exception>
#include <fstream>
#include <thread>

#include <SDL2/SDL.h>

#include "engine/audio/AudioModule.h"
#include "engine/core/Log.h"
#include "engine/input/InputModule.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/FrameStats.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/PictureWorkers.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

std::unique_ptr<Application> Application::Create(const AppOptions& options, EngineConfig config,
                                                 const std::function<void(Engine&)>& build) {
    std::unique_ptr<Application> app(new Application());
    app->options_ = options;
    if (!options.screenshot.empty() && app->options_.frames < 0) app->options_.frames = 30;
    app->engine_ = std::make_unique<Engine>(std::move(config));
    Screen::SetFrameAspect(options.frameAspect);
    // The UI takes its pointers from the input module, in a window and headless alike (where a
    // scripted source may play a person's taps).
    InputModule& input = app->engine_->Module<InputModule>();
    input.FeedUi(app->engine_->Module<ui::UiEventSystem>());
    if (options.headless) {
        app->UpdateScreenSize();
        if (build) build(*app->engine_);
        return app;
    }
    WindowOptions w = options.window;
    if (!options.screenshot.empty()) {
        w.hidden = true;  // a screenshot needs no window on screen
        w.vsync = false;
    }
    // The window's input goes in first, so that what `build` sets (the bot, a replay) wins.
    app->input_ = std::make_shared<SdlInputSource>();
    input.SetSource(app->input_);
    Screen::SetSize(w.width, w.height);  // the window's drawable size follows once it is open
    app->UpdateScreenSize();
    ui::PictureWorkers::Hold();
    std::exception_ptr failure;
    std::thread builder;
    if (build) {
        builder = std::thread([&build, &app, &failure] {
            try {
                build(*app->engine_);
                // The window shows the scene's pictures at once: paint them while it opens.
                ui::UiAtlas::Shared().PaintSoon();
            } catch (...) {
                failure = std::current_exception();
            }
        });
    }
    app->window_ = Window::Create(w);
    ui::PictureWorkers::Release();  // the driver is loaded: the build's pictures can be drawn
    // The renderer's shaders are built while the scene may still be; it joins the engine after.
    std::unique_ptr<RenderModule> renderer;
    if (app->window_) renderer = std::make_unique<RenderModule>();
    if (builder.joinable()) builder.join();
    if (failure) std::rethrow_exception(failure);
    if (!app->window_) return nullptr;
    app->engine_->InstallModule(std::move(renderer));
    // Sound where a person plays; a screenshot run is silent.
    if (options.screenshot.empty()) app->engine_->Module<AudioModule>().OpenDevice();
    app->UpdateScreenSize();
    return app;
}

Application::~Application() {
    engine_.reset();
    window_.reset();
}

void Application::UpdateScreenSize() {
    if (window_) {
        int width = 0, height = 0;
        window_->DrawableSize(width, height);
        Screen::SetSize(width, height);
    }
    engine_->Module<ui::UiSystem>().SetScreenSize(Screen::Width(), Screen::Height());
    if (input_) {
        const PixelRect frame = Screen::Frame();
        input_->SetFrame({Screen::WindowWidth(), Screen::WindowHeight()}, {frame.x, frame.y},
                         {frame.width, frame.height});
    }
}

bool Application::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) return false;
        if (e.type == SDL_APP_WILLENTERBACKGROUND) AppLifecycle::Pause();
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused_) SetFocused(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused_) SetFocused(true);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        }
        input_->Push(e);
    }
    return true;
}

void Application::SetFocused(bool focused) {
    focused_ = focused;
    if (auto* audio = engine_->FindModule<AudioModule>()) audio->SetPaused(!focused);
    if (!focused) AppLifecycle::Pause();
}

bool Application::WriteScreenshot() {
    auto* renderer = engine_->FindModule<RenderModule>();
    if (!renderer) {
        Log::Error("no screenshot without a renderer (headless run)");
        return false;
    }
    std::shared_ptr<Texture2D> shot = renderer->ReadScreen();
    // The window's alpha channel carries nothing worth keeping.
    std::vector<std::uint8_t>& px = shot->MutableRawData();
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    const std::vector<std::uint8_t> png = shot->EncodeToPNG();
    std::ofstream out(options_.screenshot, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (png.empty() || !out) {
        Log::Error("could not write the screenshot " + options_.screenshot);
        return false;
    }
    std::printf("screenshot %dx%d written to %s\n", shot->Width(), shot->Height(),
                options_.screenshot.c_str());
    return true;
}

int Application::Run() {
    using Steady = std::chrono::steady_clock;
    const bool simulated = !window_ || !options_.screenshot.empty() || options_.simulatedClock;
    const bool paced = window_ && options_.screenshot.empty() && options_.simulatedClock;
    const auto frameLength = std::chrono::duration_cast<Steady::duration>(
        std::chrono::duration<double>(engine_->Config().frameDelta));
    FrameStats stats;
    auto last = Steady::now();
    for (int frame = 0; options_.frames < 0 || frame < options_.frames;) {
        if (window_ && !PollEvents()) break;
        if (window_ && !focused_ && options_.screenshot.empty()) {
            SDL_WaitEventTimeout(nullptr, 100);  // paused: the game's clock stands still
            last = Steady::now();
            continue;
        }
        const auto start = Steady::now();
        if (simulated) {
            engine_->Frame();
        } else {
            engine_->Frame(std::chrono::duration<double>(start - last).count());
        }
        last = start;
        ++frame;
        const bool lastFrame = frame == options_.frames;
        if (lastFrame && !options_.screenshot.empty() && !WriteScreenshot()) return 1;
        if (window_) window_->Swap();
        if (frame == 1 && options_.firstFrame) options_.firstFrame();
        if (options_.stats) {
            const auto* renderer = engine_->FindModule<RenderModule>();
            const RenderStats figures = renderer ? renderer->LastFrameStats() : RenderStats{};
            stats.Add(std::chrono::duration<double>(Steady::now() - start).count(),
                      figures.drawCalls, figures.triangles);
        }
        if (options_.stopWhen && options_.stopWhen()) break;
        if (paced) std::this_thread::sleep_until(start + frameLength);
    }
    if (options_.stats) stats.Flush();
    AppLifecycle::Pause();  // closing: the last chance to keep what changed
    return 0;
}

}  // namespace engine
