#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

struct FrameCase {
    glm::ivec2 window;
    float aspect;
    engine::PixelRect frame;
};

class ScreenFrame : public ::testing::TestWithParam<FrameCase> {
protected:
    void TearDown() override {
        engine::Screen::SetFrameAspect(0.0f);
        engine::Screen::SetSize(540, 960);
    }
};

}  // namespace

// The frame is the largest rectangle of its shape centred in the window, and the screen the game
// sees (cameras included) is the frame; the window keeps its own size.
TEST_P(ScreenFrame, IsTheLargestCentredRectangleOfItsShape) {
    const FrameCase c = GetParam();
    engine::Screen::SetSize(c.window.x, c.window.y);
    engine::Screen::SetFrameAspect(c.aspect);
    EXPECT_EQ(engine::Screen::Frame(), c.frame);
    EXPECT_EQ(engine::Screen::Width(), c.frame.width);
    EXPECT_EQ(engine::Screen::Height(), c.frame.height);
    EXPECT_EQ(engine::Screen::WindowWidth(), c.window.x);
    EXPECT_EQ(engine::Screen::WindowHeight(), c.window.y);
    engine::Engine e;
    auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    EXPECT_EQ(camera->PixelWidth(), c.frame.width);
    EXPECT_EQ(camera->PixelHeight(), c.frame.height);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ScreenFrame,
    ::testing::Values(FrameCase{{960, 540}, 9.0f / 16.0f, {328, 0, 304, 540}},      // pillarbox
                      FrameCase{{1080, 1920}, 9.0f / 16.0f, {0, 0, 1080, 1920}},    // its shape
                      FrameCase{{1080, 2400}, 9.0f / 16.0f, {0, 240, 1080, 1920}},  // letterbox
                      FrameCase{{3840, 400}, 9.0f / 16.0f, {1807, 0, 225, 400}},    // very wide
                      FrameCase{{960, 540}, 0.0f, {0, 0, 960, 540}}));              // no frame
