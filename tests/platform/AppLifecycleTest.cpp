#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Application.h"

namespace {

void PushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

// The app pauses once when its window loses focus (not again while it stays unfocused) and once
// more when its run ends, as it does on Esc or when the window closes.
TEST(AppLifecycle, LosingFocusAndTheEndOfTheRunPauseTheApp) {
    int pauses = 0;
    engine::AppLifecycle::OnPause().Add([&pauses] { ++pauses; }, &pauses);
    engine::AppOptions options;
    options.frames = 3;
    options.window.hidden = true;
    auto app = engine::Application::Create(options, {});
    ASSERT_NE(app, nullptr);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(app->Run(), 0);
    EXPECT_EQ(pauses, 2);
    // Kept to the end of the process, its window never closed: the GL driver frees its own state
    // only partly, which the leak checker would report against us.
    static engine::Application* kept = app.release();
    (void)kept;
    engine::AppLifecycle::OnPause().RemoveOwner(&pauses);
}

}  // namespace
