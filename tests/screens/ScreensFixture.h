#pragma once

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"

// A 1080 x 1920 screen (canvas scale 1: canvas units are pixels) and a finger driven through the
// UI's pointer feed, one frame per step, as a person would press, drag and let go.
class ScreensFixture : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::ui::UiSystem& ui = engine.Module<engine::ui::UiSystem>();
    engine::ui::UiEventSystem& events = engine.Module<engine::ui::UiEventSystem>();

    engine::ui::Canvas* MakeCanvas() {
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
        ui.UpdateLayout();
        return canvas;
    }

    /// A child rectangle: anchors (both at `anchor`), pivot, anchored position, size.
    static engine::ui::RectTransform* Rect(engine::Transform* parent, glm::vec2 anchor,
                                           glm::vec2 pivot, glm::vec2 position, glm::vec2 size,
                                           const char* name = "Rect") {
        return engine::ui::CreateUiObject(name, parent, anchor, anchor, pivot, position, size);
    }

    void Press(glm::vec2 at) {
        events.Feed().Press(at);
        engine.Frame();
    }
    void MoveTo(glm::vec2 at) {
        events.Feed().Move(at);
        engine.Frame();
    }
    void Release(glm::vec2 at) {
        events.Feed().Release(at);
        engine.Frame();
    }
    void Click(glm::vec2 at) {
        Press(at);
        Release(at);
    }
    /// Press, a drag in two steps, and a release where the drag ended.
    void Drag(glm::vec2 from, glm::vec2 to) {
        Press(from);
        MoveTo((from + to) * 0.5f);
        MoveTo(to);
        Release(to);
    }
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0f) + 1); }
};
