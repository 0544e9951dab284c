#include <gtest/gtest.h>

#include "SharedWindow.h"
#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UiTextures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Color;

// The shared 64 x 64 window as the screen, a camera clearing it blue, and one canvas. The canvas
// matches the reference width, so it is 1080 x 1080 units here: 540 units are 32 pixels.
class UiOverScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::gl::SetErrorsFatal(true);
        ASSERT_NE(SharedWindow(), nullptr);
        SharedWindow()->DrawableSize(width_, height_);
        engine::Screen::SetSize(width_, height_);
        engine_ = std::make_unique<engine::Engine>();
        engine_->InstallModule(std::make_unique<engine::RenderModule>());
        engine_->Module<engine::ui::UiSystem>().SetScreenSize(width_, height_);
        auto* go = engine::GameObject::Create("camera");
        go->transform().SetPosition({0, 0, -10});
        camera_ = go->AddComponent<engine::Camera>();
        camera_->clearFlags = engine::CameraClear::SolidColor;
        camera_->backgroundColor = {0, 0, 1, 1};
        canvas_ = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    }
    void TearDown() override {
        engine_.reset();
        engine::Screen::SetFrameAspect(0.0f);
        engine::Screen::SetSize(540, 960);
    }

    // A centred rectangle `size` units big, `offset` units from its parent's centre.
    engine::ui::RectTransform* Rect(glm::vec2 size, glm::vec2 offset = {0, 0},
                                    engine::Transform* parent = nullptr) {
        auto* rt = engine::ui::CreateUiObject("rect", parent ? parent : &canvas_->transform());
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(offset);
        return rt;
    }
    engine::ui::Image* Box(glm::vec2 size, glm::vec4 color, glm::vec2 offset = {0, 0},
                           engine::Transform* parent = nullptr) {
        auto* image = Rect(size, offset, parent)->gameObject()->AddComponent<engine::ui::Image>();
        image->SetColor(color);
        return image;
    }
    std::shared_ptr<engine::Texture2D> Frame() {
        engine_->Frame();
        return engine_->Module<engine::RenderModule>().ReadScreen();
    }

    static void ExpectRgb(const Color& seen, const Color& expected, float tol = 0.02f) {
        EXPECT_NEAR(seen.r, expected.r, tol);
        EXPECT_NEAR(seen.g, expected.g, tol);
        EXPECT_NEAR(seen.b, expected.b, tol);
    }

    int width_ = 0, height_ = 0;
    std::unique_ptr<engine::Engine> engine_;
    engine::Camera* camera_ = nullptr;
    engine::ui::Canvas* canvas_ = nullptr;
};

}  // namespace

TEST_F(UiOverScene, RedImageInTheMiddleOverTheCameraClear) {
    ASSERT_EQ(width_, 64);
    Box({540, 540}, {1, 0, 0, 1});
    // Half-transparent green in the lower-left quarter, straight alpha over the blue clear.
    Box({200, 200}, {0, 1, 0, 0.5f}, {-400, -400});
    auto shot = Frame();
    ExpectRgb(shot->GetPixel(32, 32), {1, 0, 0, 1});
    ExpectRgb(shot->GetPixel(2, 62), {0, 0, 1, 1});
    ExpectRgb(shot->GetPixel(5, 5), {0, 0.5f, 0.5f, 1});
    // Pixel-space origin at the bottom-left: the green box is not mirrored to the top.
    ExpectRgb(shot->GetPixel(5, 58), {0, 0, 1, 1});

    // Without a camera on the window the UI is drawn over black, not over the last frame.
    camera_->SetEnabled(false);
    shot = Frame();
    ExpectRgb(shot->GetPixel(32, 32), {1, 0, 0, 1});
    ExpectRgb(shot->GetPixel(2, 62), {0, 0, 0, 1});
}

// A 9:16 frame in the square window: 36 x 64 pixels from x = 14, black bars either side. The
// camera's clear, a UI image far wider than the canvas and a clipped one all stay in the frame;
// the clip lands where its mask is drawn.
TEST_F(UiOverScene, APortraitFrameLeavesBlackBarsAndKeepsSceneAndUiInside) {
    engine::Screen::SetFrameAspect(9.0f / 16.0f);
    ASSERT_EQ(engine::Screen::Frame(), (engine::PixelRect{14, 0, 36, 64}));
    engine_->Module<engine::ui::UiSystem>().SetScreenSize(engine::Screen::Width(),
                                                          engine::Screen::Height());
    Box({4000, 960}, {1, 0, 0, 1}, {0, 480});  // the top half, spilling far over the sides
    engine::ui::RectTransform* mask = Rect({540, 960}, {-270, -480});  // the lower-left quarter
    mask->gameObject()->AddComponent<engine::ui::RectMask>();
    Box({2000, 2000}, {0, 1, 0, 1}, {0, 0}, &mask->transform());
    auto shot = Frame();
    ASSERT_EQ(shot->Width(), 64);  // the whole window, bars included
    for (glm::ivec2 bar : {glm::ivec2(5, 48), glm::ivec2(5, 16), glm::ivec2(58, 48),
                           glm::ivec2(58, 16), glm::ivec2(13, 8), glm::ivec2(50, 8)}) {
        ExpectRgb(shot->GetPixel(bar.x, bar.y), {0, 0, 0, 1});
    }
    ExpectRgb(shot->GetPixel(14, 48), {1, 0, 0, 1});
    ExpectRgb(shot->GetPixel(49, 48), {1, 0, 0, 1});
    ExpectRgb(shot->GetPixel(40, 16), {0, 0, 1, 1});
    ExpectRgb(shot->GetPixel(15, 16), {0, 1, 0, 1});
    ExpectRgb(shot->GetPixel(30, 16), {0, 1, 0, 1});
}

// A screen camera's sky is a kept picture copied in: it lands in the frame, not in the bars, and
// is drawn anew when the camera turns (looking down, the middle of the screen shows the ground).
TEST_F(UiOverScene, TheSkyOfAScreenCameraFillsTheFrameAndFollowsATurn) {
    engine::Screen::SetFrameAspect(9.0f / 16.0f);
    engine_->Module<engine::ui::UiSystem>().SetScreenSize(engine::Screen::Width(),
                                                          engine::Screen::Height());
    camera_->clearFlags = engine::CameraClear::Sky;
    const engine::RenderSettings& sky = engine::RenderSettings::Get();
    auto shot = Frame();
    ExpectRgb(shot->GetPixel(5, 32), {0, 0, 0, 1});
    ExpectRgb(shot->GetPixel(32, 32), sky.skyHorizon, 0.05f);
    const Color top = shot->GetPixel(32, 63);
    EXPECT_LT(top.r, sky.skyHorizon.r - 0.1f);        // towards the top colour
    camera_->transform().SetEulerAngles({80, 0, 0});  // looking almost straight down
    shot = Frame();
    const Color below = shot->GetPixel(32, 32);
    EXPECT_NEAR(below.r, sky.skyBottom.r, 0.05f);
    EXPECT_NEAR(below.b, sky.skyBottom.b, 0.05f);
    ExpectRgb(shot->GetPixel(60, 32), {0, 0, 0, 1});
}

TEST_F(UiOverScene, TextLabelDrawsGlyphPixels) {
    auto* text = Rect({1080, 600})->gameObject()->AddComponent<engine::ui::Text>();
    text->SetText("Hi");
    text->SetFontSize(400);
    text->SetAlignment(engine::ui::Text::Anchor::MiddleCenter);
    auto shot = Frame();
    int lit = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) lit += shot->GetPixel(x, y).r > 0.5f ? 1 : 0;
    }
    EXPECT_GT(lit, 20);
    EXPECT_LT(lit, width_ * height_ / 2);
}

TEST_F(UiOverScene, ChangedImageIsUploadedAgain) {
    auto picture = std::make_shared<engine::ui::UiImage>(4, 4);
    auto paint = [&](glm::vec4 c) {
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, c);
        }
        picture->MarkChanged();
    };
    paint({1, 0, 0, 1});
    Rect({540, 540})->gameObject()->AddComponent<engine::ui::RawImage>()->SetImage(picture);
    ExpectRgb(Frame()->GetPixel(32, 32), {1, 0, 0, 1});
    paint({0, 1, 0, 1});
    ExpectRgb(Frame()->GetPixel(32, 32), {0, 1, 0, 1});
}

TEST_F(UiOverScene, RawImagesShowARenderTargetAndATexture) {
    auto target = std::make_shared<engine::RenderTexture>(16, 16);
    auto* go = engine::GameObject::Create("preview camera");
    auto* preview = go->AddComponent<engine::Camera>();
    preview->clearFlags = engine::CameraClear::SolidColor;
    preview->backgroundColor = {0, 1, 0, 1};
    preview->targetTexture = target;
    preview->depth = -1.0f;
    auto* fromTarget = Rect({540, 540})->gameObject()->AddComponent<engine::ui::RawImage>();
    engine::UiTextures::Show(*fromTarget, *target);
    EXPECT_EQ(fromTarget->TextureSize(), glm::ivec2(16, 16));

    auto snapshot = std::make_shared<engine::Texture2D>(2, 2);
    snapshot->Fill({1, 1, 0, 1});
    snapshot->Apply();
    auto* fromTexture =
        Rect({200, 200}, {-400, -400})->gameObject()->AddComponent<engine::ui::RawImage>();
    engine::UiTextures::Show(*fromTexture, snapshot);

    auto shot = Frame();
    ExpectRgb(shot->GetPixel(32, 32), {0, 1, 0, 1});
    ExpectRgb(shot->GetPixel(5, 5), {1, 1, 0, 1});
    ExpectRgb(shot->GetPixel(2, 62), {0, 0, 1, 1});

    // A texture that is gone shows nothing rather than something stale.
    snapshot.reset();
    ExpectRgb(Frame()->GetPixel(5, 5), {0, 0, 1, 1});
}

TEST_F(UiOverScene, MaskClipsWhatIsBelowIt) {
    engine::ui::RectTransform* mask = Rect({540, 540});
    mask->gameObject()->AddComponent<engine::ui::RectMask>();
    Box({1080, 1080}, {1, 0, 0, 1}, {0, 0}, &mask->transform());
    auto shot = Frame();
    ExpectRgb(shot->GetPixel(32, 32), {1, 0, 0, 1});
    ExpectRgb(shot->GetPixel(20, 20), {1, 0, 0, 1});
    ExpectRgb(shot->GetPixel(10, 32), {0, 0, 1, 1});
    ExpectRgb(shot->GetPixel(32, 54), {0, 0, 1, 1});
}

// Guards against the renderer trusting the program it set last after the UI pass had put its
// own in use: the next frame's pass values (the camera's view among them) went to the UI's
// program, and a lit mesh stayed where the camera had last seen it.
TEST_F(UiOverScene, AMeshFollowsTheCameraFromFrameToFrameUnderTheUi) {
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Lit);
    material->SetColor(engine::colors::kRed);
    auto* quad = engine::GameObject::Create("quad");
    quad->transform().SetLocalScale({2, 2, 1});
    quad->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateQuad(), material);
    Box({200, 200}, {0, 1, 0, 1}, {-400, -400});
    const auto isRed = [](const Color& c) { return c.r > 0.2f && c.g < 0.1f && c.b < 0.1f; };
    EXPECT_TRUE(isRed(Frame()->GetPixel(32, 32)));
    camera_->transform().SetPosition({3, 0, -10});
    auto shot = Frame();
    ExpectRgb(shot->GetPixel(32, 32), {0, 0, 1, 1});
    EXPECT_TRUE(isRed(shot->GetPixel(15, 32)) || isRed(shot->GetPixel(48, 32)));
}
