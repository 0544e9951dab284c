#pragma once

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"

// An engine with a screen of the given size and one canvas at the reference resolution.
class UiFixture : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::ui::UiSystem& ui = engine.Module<engine::ui::UiSystem>();
    engine::ui::UiEventSystem& events = engine.Module<engine::ui::UiEventSystem>();
    engine::ui::Canvas* canvas = nullptr;

    void SetUpCanvas(int width, int height) {
        ui.SetScreenSize(width, height);
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
        ui.UpdateLayout();
    }
    void SetUp() override { SetUpCanvas(1080, 1920); }

    engine::Transform* Root() { return &canvas->transform(); }

    /// A child rectangle: anchors, pivot, anchored position, size delta.
    engine::ui::RectTransform* Rect(engine::Transform* parent, glm::vec2 anchorMin,
                                    glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position,
                                    glm::vec2 size, const char* name = "Rect") {
        return engine::ui::CreateUiObject(name, parent, anchorMin, anchorMax, pivot, position,
                                          size);
    }
    /// A centred box of `size` canvas units at `position` from the canvas centre, with an image.
    engine::ui::Image* Box(glm::vec2 position, glm::vec2 size, const char* name = "Box",
                           engine::Transform* parent = nullptr) {
        auto* rt = Rect(parent ? parent : Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                        position, size, name);
        return rt->gameObject()->AddComponent<engine::ui::Image>();
    }
};

inline void ExpectNear2(glm::vec2 actual, glm::vec2 expected, float tol = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}
