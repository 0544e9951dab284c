#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Window.h"

namespace engine {

class FrameStats;
class SdlInputSource;
class Texture2D;

struct AppOptions {
    bool headless = false;             // no video at all: simulated clock, no window, no rendering
    int frames = -1;                   // stop after this many frames (-1: until the window closes)
    std::function<bool()> stopWhen;    // asked after every frame: true ends the run
    std::function<void()> firstFrame;  // called once the first frame is drawn (or run headless)
    std::string screenshot;            // write the last frame as a PNG here (frames default to 30)
    bool stats = false;                // print frame figures every few seconds
    // Frames of the simulated length in a window too, paced at real speed: a recorded run and
    // its replay must see the same frames.
    bool simulatedClock = false;
    WindowOptions window;
    // Width / height of the game's frame in the window, black bars around it (0: all the window).
    float frameAspect = 0.0f;
};

/// The running game: window (unless headless), engine, input and renderer, and the loop that
/// drives them; the screen's frame follows the window (bars around it when it has another shape
/// than the frame), the UI and the pointers live in the frame, and the UI reads the input
/// module's pointers.
/// Frames run on the real clock in a window, on the simulated one when headless, taking a
/// screenshot (so a screenshot is the same every time) or asked to (simulatedClock). The loop
/// and the sound pause while the window has lost focus and end on close or Esc; losing focus and
/// the end raise AppLifecycle's pause. Sound plays in a window (not in a screenshot run) when
/// there is a device.
class Application {
public:
    /// Null (reason logged) when a window was asked for and none could be made.
    /// `build` (may be empty) sets the engine up and builds the first scene: it needs no window,
    /// so it runs on another thread while the window and its GL context open (most of a start
    /// in a window), and headless on this one. It sees the screen at the window's asked size; the
    /// renderer, the window's input and the sound come after it. What it throws is thrown here.
    static std::unique_ptr<Application> Create(const AppOptions& options, EngineConfig config,
                                               const std::function<void(Engine&)>& build = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Engine& GetEngine() { return *engine_; }
    enum class StepResult { Ran, Paused, Ended };
    /// One frame: the window's events, the engine's frame, the swap. Never waits: Paused means
    /// the window has no focus and nothing ran; after Ended, call Finish().
    StepResult Step();
    /// Ends the run (the closing save); returns the process exit code.
    int Finish();
    /// Desktop: steps until the end, waiting while paused and pacing a simulated clock to real
    /// speed; returns the process exit code.
    int Run();
#if defined(__EMSCRIPTEN__)
    /// Browser: the page's animation frames call Step(); when the run ends, Finish() and then
    /// `ended` with the exit code. Returns at once; the application must outlive the run.
    void RunInBrowser(std::function<void(int)> ended);
#endif
    /// The window's icon; nothing without a window.
    void SetWindowIcon(const Texture2D& picture) {
        if (window_) window_->SetIcon(picture);
    }

private:
    Application() = default;
    bool PollEvents();  // false once the player asked to quit
    // The screen, its frame, the UI and the pointers follow the window's drawable size (headless:
    // the default screen).
    void UpdateScreenSize();
    bool WriteScreenshot();
    bool SimulatedClock() const;
    // Losing focus pauses the game's clock and its sounds and raises AppLifecycle's pause;
    // regaining it lets both go on.
    void SetFocused(bool focused);

    AppOptions options_;
    // Declared before the engine: the GL context must outlive the render module.
    std::unique_ptr<Window> window_;
    std::unique_ptr<Engine> engine_;
    std::shared_ptr<SdlInputSource> input_;
    bool focused_ = true;
    // The frame loop's state, kept between steps.
    int frame_ = 0;
    int exitCode_ = 0;
    double lastFrameStart_ = 0.0;  // seconds on the steady clock
    std::unique_ptr<FrameStats> stats_;
    std::function<void(int)> ended_;
};

}  // namespace engine
