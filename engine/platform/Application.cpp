/*
 * Builds the engine with its window, input and renderer, then drives it frame by frame until the
 * run ends. Create returns a ready application, or null if the window could not be opened. Run, or
 * the browser's frame callback, calls Step repeatedly and then Finish once for the exit code. Step
 * handles events, advances the engine and shows the picture; frame_, focused_ and lastFrameStart_
 * carry the frame limit, the pause and the clock from one call to the next.
 */
#include "engine/platform/Application.h"

#include <chrono>
#include <exception>
#include <fstream>
#include <thread>

#include <SDL2/SDL.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "engine/audio/AudioModule.h"
#include "engine/core/Log.h"
#include "engine/input/InputModule.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/FrameStats.h"
#include "engine/platform/WebPage.h"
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
    // A negative count means no limit, and the screenshot is taken on the last frame, so such a
    // run needs an end.
    if (!options.screenshot.empty() && app->options_.frames < 0) app->options_.frames = 30;
    app->engine_ = std::make_unique<Engine>(std::move(config));
    Screen::SetFrameAspect(options.frameAspect);
    // The UI takes its pointers from the input module, in a window and headless alike (where a
    // scripted source may play a person's taps).
    InputModule& input = app->engine_->Module<InputModule>();
    input.FeedUi(app->engine_->Module<ui::UiEventSystem>());
    if (options.headless) {
        // There is no window here, so this hands the UI the size Screen already holds before the
        // scene is built.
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
    std::unique_ptr<RenderModule> renderer;
#if defined(__EMSCRIPTEN__)
    // The browser has one thread: the window first, then the scene, inline.
    app->window_ = Window::Create(w);
    if (app->window_) renderer = std::make_unique<RenderModule>();
    if (build) build(*app->engine_);
#else
    // Held before the builder thread starts, so its pictures wait for the Release below.
    ui::PictureWorkers::Hold();
    // An exception that leaves a std::thread ends the program, so it is carried over and rethrown
    // on the calling thread.
    std::exception_ptr failure;
    std::thread builder;
    if (build) {
        // The scene is built while the window opens on the calling thread, so `build` must not
        // count on a window or renderer being there. The captured references hold because the
        // thread is joined before Create returns.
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
    if (app->window_) renderer = std::make_unique<RenderModule>();
    // The join comes before `failure` is read, before the engine gets another module and before
    // the null return, since until then the builder may still be using all of them. A failed build
    // is reported ahead of a missing window.
    if (builder.joinable()) builder.join();
    if (failure) std::rethrow_exception(failure);
#endif
    if (!app->window_) return nullptr;
    app->engine_->InstallModule(std::move(renderer));
    // Sound where a person plays; a screenshot run is silent.
    if (options.screenshot.empty()) app->engine_->Module<AudioModule>().OpenDevice();
    app->UpdateScreenSize();
    return app;
}

Application::~Application() {
    // The engine owns the renderer, which was made once the window was open, so it goes while the
    // window still exists.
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
        // The frame may cover just part of the window, so the source gets its corner and size as
        // well as the window's size.
        input_->SetFrame({Screen::WindowWidth(), Screen::WindowHeight()}, {frame.x, frame.y},
                         {frame.width, frame.height});
    }
}

bool Application::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) return false;
        // This can come on top of a lost focus, so OnPause may be raised more than once on the way
        // out.
        if (e.type == SDL_APP_WILLENTERBACKGROUND) AppLifecycle::Pause();
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused_) SetFocused(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused_) SetFocused(true);
            // Done before the event is pushed, so input that follows is read against the new size.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        }
        input_->Push(e);
    }
    return true;
}

void Application::SetFocused(bool focused) {
    focused_ = focused;
    if (auto* audio = engine_->FindModule<AudioModule>()) audio->SetPaused(!focused);
    if (!focused) {
        // Subscribers save their progress in this call, so KeepSaves has to come after it.
        AppLifecycle::Pause();
        WebPage::KeepSaves();
    }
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
    // Four bytes a pixel: alpha sits at 3, 7, 11 and so on.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    const std::vector<std::uint8_t> png = shot->EncodeToPNG();
    std::ofstream out(options_.screenshot, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A file that did not open leaves the stream failed and the write does nothing, so one test
    // covers both cases.
    if (png.empty() || !out) {
        Log::Error("could not write the screenshot " + options_.screenshot);
        return false;
    }
    std::printf("screenshot %dx%d written to %s\n", shot->Width(), shot->Height(),
                options_.screenshot.c_str());
    return true;
}

namespace {
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

bool Application::SimulatedClock() const {
    // Headless and screenshot runs do not depend on how fast the machine is: their frames take no
    // measured time.
    return !window_ || !options_.screenshot.empty() || options_.simulatedClock;
}

Application::StepResult Application::Step() {
    if (options_.frames >= 0 && frame_ >= options_.frames) return StepResult::Ended;
    if (window_ && !PollEvents()) return StepResult::Ended;
    // A screenshot run goes on without focus, as its window is hidden.
    if (window_ && !focused_ && options_.screenshot.empty()) {
        // After ten minutes away the next frame is given the time since the last paused step, not
        // 600 seconds.
        lastFrameStart_ = SteadySeconds();  // paused: the game's clock stands still
        return StepResult::Paused;
    }
    const double start = SteadySeconds();
    // The first frame gets a delta of zero, so the time spent building the scene is not played.
    if (frame_ == 0) lastFrameStart_ = start;
    if (SimulatedClock()) {
        engine_->Frame();
    } else {
        engine_->Frame(start - lastFrameStart_);
    }
    // Measured from start to start, so a delta includes the swap: starts at 10.000 and 10.016 give
    // 0.016.
    lastFrameStart_ = start;
    ++frame_;
    const bool lastFrame = frame_ == options_.frames;
    // Runs before Swap, while the frame just drawn is still there to read.
    if (lastFrame && !options_.screenshot.empty() && !WriteScreenshot()) {
        exitCode_ = 1;
        return StepResult::Ended;
    }
    if (window_) window_->Swap();
    if (frame_ == 1 && options_.firstFrame) options_.firstFrame();
    if (options_.stats) {
        if (!stats_) stats_ = std::make_unique<FrameStats>();
        const auto* renderer = engine_->FindModule<RenderModule>();
        const RenderStats figures = renderer ? renderer->LastFrameStats() : RenderStats{};
        const double now = SteadySeconds();
        // The time includes Swap, so waiting for vsync counts as part of the frame.
        stats_->Add(now - start, now, figures.drawCalls, figures.triangles);
    }
    if (options_.stopWhen && options_.stopWhen()) return StepResult::Ended;
    return lastFrame ? StepResult::Ended : StepResult::Ran;
}

int Application::Finish() {
    // A failed run returns here, with no statistics flushed and no OnPause raised.
    if (exitCode_ != 0) return exitCode_;
    if (stats_) stats_->Flush();
    AppLifecycle::Pause();  // closing: the last chance to keep what changed
    return exitCode_;
}

int Application::Run() {
    using Steady = std::chrono::steady_clock;
    // A simulated clock ignores real time, so a window that a person watches is held to frameDelta
    // by sleeping; headless and screenshot runs go at full speed.
    const bool paced = window_ && options_.screenshot.empty() && options_.simulatedClock;
    const auto frameLength = std::chrono::duration_cast<Steady::duration>(
        std::chrono::duration<double>(engine_->Config().frameDelta));
    for (;;) {
        const auto start = Steady::now();
        const StepResult result = Step();
        if (result == StepResult::Ended) break;
        if (result == StepResult::Paused) {
            // With a null event SDL leaves what arrived in the queue, so the next Step still polls
            // it.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        // With a frame length of 20 ms, a frame that took 5 sleeps for 15; one that took 25 does
        // not sleep, and the lost time is not made up.
        if (paced) std::this_thread::sleep_until(start + frameLength);
    }
    return Finish();
}

#if defined(__EMSCRIPTEN__)
void Application::RunInBrowser(std::function<void(int)> ended) {
    // This function returns at once while the loop goes on, so the application has to outlive it.
    ended_ = std::move(ended);
    WebPage::Start();
    // The browser paces the frames (its animation frames): a simulated clock needs no sleep.
    emscripten_set_main_loop_arg(
        [](void* self) {
            auto& app = *static_cast<Application*>(self);
            const StepResult result = app.Step();
            WebPage::KeepSaves();
            // A paused step leaves frame_ unchanged, so without the test for Ran a pause after the
            // first frame would call the hook again.
            if (result == StepResult::Ran && app.frame_ == 1) {
                EM_ASM({
                    if (Module.gameFirstFrame) Module.gameFirstFrame();
                });
            }
            if (result != StepResult::Ended) return;
            emscripten_cancel_main_loop();
            const int code = app.Finish();
            // Finish raises OnPause, so what was saved there needs keeping once more before
            // `ended_` is told.
            WebPage::KeepSaves();
            if (app.ended_) app.ended_(code);
        },
        this, 0, 0);
}
#endif

}  // namespace engine
