#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>

#include <SDL2/SDL.h>

#include "engine/audio/AudioModule.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::PixelRect;
using engine::Screen;

constexpr float kPortrait = 9.0f / 16.0f;

// The portrait frame is the largest 9:16 rectangle centred in the window, in whole pixels: bars
// at the sides of a wide window, above and below in a tall one, none when the shapes match.
TEST(Letterbox, TheFrameIsTheLargestCentredRectangleOfItsShape) {
    struct Case {
        int width, height;
        float aspect;
        PixelRect frame;
    };
    const Case cases[] = {
        {540, 960, kPortrait, {0, 0, 540, 960}},       // the phone's own shape
        {1920, 1080, kPortrait, {656, 0, 608, 1080}},  // a landscape monitor: bars at the sides
        {540, 1200, kPortrait, {0, 120, 540, 960}},    // taller than a phone: bars above, below
        {541, 960, kPortrait, {0, 0, 540, 960}},       // a pixel too wide: a bar of one pixel
        {1, 1, kPortrait, {0, 0, 1, 1}},               // nothing shrinks to no pixel
        {800, 600, 0.0f, {0, 0, 800, 600}},            // no frame shape: the whole window
    };
    for (const Case& c : cases) {
        const PixelRect frame = Screen::FitFrame(c.width, c.height, c.aspect);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(frame, c.frame) << frame.x << "," << frame.y << " " << frame.width << "x"
                                  << frame.height;
        EXPECT_LE(frame.width, c.width);
        EXPECT_LE(frame.height, c.height);
    }
}

// A replay's frame keeps the recorded size, centred, through the window's resizes; released, it
// follows the window again.
TEST(Letterbox, AFixedFrameKeepsItsSizeWhateverTheWindow) {
    Screen::SetFrameAspect(kPortrait);
    Screen::FixFrame(500, 800);
    Screen::SetSize(1200, 900);
    EXPECT_EQ(Screen::Frame(), (PixelRect{350, 50, 500, 800}));
    Screen::SetSize(400, 600);  // smaller than the frame: it overhangs on every side
    EXPECT_EQ(Screen::Frame(), (PixelRect{-50, -100, 500, 800}));
    Screen::FixFrame(0, 0);
    EXPECT_EQ(Screen::Frame(), Screen::FitFrame(400, 600, kPortrait));
    Screen::SetSize(540, 960);
    Screen::SetFrameAspect(0.0f);
}

// A window resized by the player keeps the game in a portrait frame: the screen, the UI and the
// pointers follow the new frame, never stretched to the window.
TEST(WindowHabits, AResizedWindowKeepsThePortraitFrame) {
    engine::AppOptions options;
    options.frames = 2;
    options.window.hidden = true;
    options.frameAspect = kPortrait;
    auto app = engine::Application::Create(options, {});
    ASSERT_NE(app, nullptr);
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1200, 900);
    EXPECT_EQ(app->Run(), 0);
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
    ASSERT_EQ(width, 1200) << "the offscreen window did not take the new size";
    const PixelRect frame = Screen::Frame();
    EXPECT_EQ(frame, Screen::FitFrame(1200, 900, kPortrait));
    EXPECT_NEAR(static_cast<float>(frame.width) / static_cast<float>(frame.height), kPortrait,
                0.002f);
    const auto& ui = app->GetEngine().Module<engine::ui::UiSystem>();
    EXPECT_EQ(ui.ScreenWidth(), frame.width);
    EXPECT_EQ(ui.ScreenHeight(), frame.height);
    static engine::Application* kept = app.release();  // see AppLifecycleTest
    (void)kept;
    Screen::SetSize(540, 960);
    Screen::SetFrameAspect(0.0f);
}

// Losing focus pauses the sound with the game, before the game's own pause (which saves);
// regaining it plays on.
TEST(WindowHabits, LosingFocusPausesTheSoundUntilFocusComesBack) {
    engine::AppOptions options;
    options.frames = 2;
    options.window.hidden = true;
    auto app = engine::Application::Create(options, {});
    ASSERT_NE(app, nullptr);
    auto* audio = app->GetEngine().FindModule<engine::AudioModule>();
    ASSERT_NE(audio, nullptr) << "a window has sound";
    bool pausedAtThePause = false;
    engine::AppLifecycle::OnPause().Add(
        [&] { pausedAtThePause = pausedAtThePause || audio->Paused(); }, &pausedAtThePause);
    for (Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }
    EXPECT_EQ(app->Run(), 0);
    EXPECT_TRUE(pausedAtThePause);
    EXPECT_FALSE(audio->Paused());
    engine::AppLifecycle::OnPause().RemoveOwner(&pausedAtThePause);
    static engine::Application* kept = app.release();
    (void)kept;
}

}  // namespace

namespace {

// The scene is built while the window opens: on another thread, at the window's asked size, and
// the input it sets (the bot, a replay) is the one the game then reads, not the window's.
TEST(WindowHabits, TheSceneIsBuiltBesideTheOpeningWindow) {
    engine::AppOptions options;
    options.frames = 1;
    options.window.hidden = true;
    options.window.width = 450;
    options.window.height = 800;
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id builder;
    int width = 0, height = 0;
    auto scripted = std::make_shared<engine::ScriptedInputSource>();
    auto app = engine::Application::Create(options, {}, [&](engine::Engine& engine) {
        builder = std::this_thread::get_id();
        width = Screen::Width();
        height = Screen::Height();
        engine.Module<engine::InputModule>().SetSource(scripted);
    });
    ASSERT_NE(app, nullptr);
    EXPECT_NE(builder, caller);
    EXPECT_EQ(width, 450);
    EXPECT_EQ(height, 800);
    EXPECT_EQ(app->GetEngine().Module<engine::InputModule>().Source(), scripted.get());
    EXPECT_EQ(app->Run(), 0);
    static engine::Application* kept = app.release();
    (void)kept;
    Screen::SetSize(540, 960);
}

// A bad asset found while the scene is built stops the start with its message, as it does
// headless, rather than ending the process from the other thread.
TEST(WindowHabits, WhatTheBuildThrowsStopsTheStart) {
    engine::AppOptions options;
    options.window.hidden = true;
    EXPECT_THROW(
        {
            auto app = engine::Application::Create(
                options, {}, [](engine::Engine&) { throw std::runtime_error("bad asset"); });
            static engine::Application* kept = app.release();
            (void)kept;
        },
        std::runtime_error);
}

}  // namespace
