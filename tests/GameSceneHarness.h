#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputSource.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/scene/GameScene.h"

// The real game scene over the shipped assets, booted headless the way the tests that drive it
// share: a phone-sized screen, optionally a finger that reaches the UI, and the start frames.

/// How a test boots the game scene.
struct GameSceneBoot {
    int width = 540;
    int height = 960;
    bool feedUi = false;                          // pointer events reach the UI's widgets
    std::shared_ptr<engine::InputSource> finger;  // set once the scene is loaded; null: none
    int frames = 3;                               // the start steps and the first entry

    GameSceneBoot& Screen(int w, int h) {
        width = w;
        height = h;
        return *this;
    }
    /// Pointer events reach the UI, from `source` when one is given.
    GameSceneBoot& Finger(std::shared_ptr<engine::InputSource> source = nullptr) {
        feedUi = true;
        finger = std::move(source);
        return *this;
    }
    GameSceneBoot& Frames(int n) {
        frames = n;
        return *this;
    }
};

/// Sets the screen and the UI to `width` x `height`.
inline void SetGameScreen(engine::Engine& e, int width, int height) {
    engine::Screen::SetSize(width, height);
    e.Module<engine::ui::UiSystem>().SetScreenSize(width, height);
}

/// Registers the game scene as scene 0 of `e`, loads it now and runs `boot.frames` frames.
inline void BootGameScene(engine::Engine& e, const GameSceneBoot& boot = {}) {
    SetGameScreen(e, boot.width, boot.height);
    auto& input = e.Module<engine::InputModule>();
    if (boot.feedUi) input.FeedUi(e.Module<engine::ui::UiEventSystem>());
    Velkor::RegisterGameScene(e.Scenes(), 0, GAME_ASSETS_DIR);
    e.LoadSceneNow(0);
    if (boot.finger) input.SetSource(boot.finger);
    e.RunFrames(boot.frames);
}

/// The saved record of a player who has completed `levels` levels.
inline std::string RecordAfterLevels(int levels) {
    return "{\"completedLevelCount\":" + std::to_string(levels) + "}";
}
