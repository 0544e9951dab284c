/*
 * Draws small scenes into render textures and checks single pixels of the result, so the
 * assertions do not depend on what a window shows. Each test builds its scene from helpers that
 * create objects in the engine made by the fixture, draws with a frame or a direct camera render,
 * then copies the target into a CPU texture to sample it. Expected positions come from the
 * camera's own projection or from arithmetic on the target size. Pixel rows count from the bottom
 * throughout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SharedWindow.h"
#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace {

// The shared window with a fresh engine and renderer.
class OffscreenRender : public ::testing::Test {
protected:
    // The order matters: the window comes first because the renderer needs its GL context, and the
    // engine must exist before a test creates objects, since GameObject::Create is not told which
    // engine to use. If the window is null, the assertion ends the setup and gtest skips the test
    // body.
    void SetUp() override {
        engine::gl::SetErrorsFatal(true);
        ASSERT_NE(SharedWindow(), nullptr);
        engine_ = std::make_unique<engine::Engine>();
        engine_->InstallModule(std::make_unique<engine::RenderModule>());
    }
    // Also runs after a failed setup, where engine_ is still null and the reset does nothing. The
    // window is shared by the whole process and stays open.
    void TearDown() override { engine_.reset(); }

    // The solid blue clear gives tests an exact background colour to compare with. The camera
    // shares ownership of the target, so a test keeps its own pointer for reading back.
    engine::Camera* MakeCamera(glm::vec3 position, std::shared_ptr<engine::RenderTexture> target) {
        auto* go = engine::GameObject::Create("camera");
        go->transform().SetPosition(position);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->clearFlags = engine::CameraClear::SolidColor;
        cam->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
        cam->targetTexture = std::move(target);
        return cam;
    }

    // Every ball gets its own material, so its colour and shader are independent of other balls.
    // The unscaled sphere has a radius of 0.5 units.
    engine::MeshRenderer* MakeBall(glm::vec3 position, engine::Color color,
                                   engine::ShaderKind shader) {
        auto* go = engine::GameObject::Create("ball");
        go->transform().SetPosition(position);
        auto material = std::make_shared<engine::Material>(shader);
        material->SetColor(color);
        return go->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateSphere(), material);
    }

    // ReadPixels takes its source from the active render texture, so the target is made active for
    // the copy and the previous one is put back afterwards. The result is a snapshot: after
    // another frame it has to be read again.
    static std::shared_ptr<engine::Texture2D> ReadBack(
        const std::shared_ptr<engine::RenderTexture>& rt) {
        auto tex = std::make_shared<engine::Texture2D>(rt->Width(), rt->Height());
        auto previous = engine::RenderTexture::Active();
        engine::RenderTexture::SetActive(rt);
        tex->ReadPixels(0, 0, rt->Width(), rt->Height(), 0, 0);
        tex->Apply();
        engine::RenderTexture::SetActive(previous);
        return tex;
    }

    // Red dominates (a lit ball may carry a pale highlight).
    static bool IsRed(const engine::Color& c) {
        // Green and blue are limited relative to red, not absolutely: with red at 0.8 both must
        // stay below 0.4.
        return c.r > 0.6f && c.g < 0.5f * c.r && c.b < 0.5f * c.r;
    }

    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace

TEST_F(OffscreenRender, RedSphereAppearsAtItsProjectedCentre) {
    auto rt = std::make_shared<engine::RenderTexture>(160, 120);
    engine::Camera* cam = MakeCamera({0, 0, -10}, rt);
    auto* sun = engine::GameObject::Create("sun")->AddComponent<engine::Light>();
    sun->transform().SetEulerAngles({30, 20, 0});
    // Off centre (right and up) so that a mirrored axis would miss it.
    const glm::vec3 centre(2.0f, 1.0f, 0.0f);
    MakeBall(centre, engine::colors::kRed, engine::ShaderKind::Unlit);
    engine_->Frame();

    auto image = ReadBack(rt);
    const glm::vec3 p = cam->WorldToScreenPoint(centre);
    // Guards the mirror check below. With a 60 degree vertical field of view the centre lands near
    // (100.8, 70.4), so its mirrored pixel is (60, 50), far outside a ball about 5 pixels in
    // radius.
    ASSERT_GT(p.x, 80.0f);
    ASSERT_GT(p.y, 60.0f);
    EXPECT_TRUE(IsRed(image->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y))));
    // The mirrored place and a corner show the background.
    EXPECT_FALSE(IsRed(image->GetPixel(160 - static_cast<int>(p.x), 120 - static_cast<int>(p.y))));
    EXPECT_EQ(image->GetPixel(2, 2), engine::Color(0, 0, 1, 1));
    EXPECT_GT(engine_->Module<engine::RenderModule>().LastFrameStats().drawCalls, 0);
}

TEST_F(OffscreenRender, SwitchedOffRendererAndOrthographicCamera) {
    auto rt = std::make_shared<engine::RenderTexture>(64, 64);
    engine::Camera* cam = MakeCamera({0, 0, -10}, rt);
    cam->orthographic = true;
    cam->orthographicSize = 2.0f;
    engine::MeshRenderer* ball =
        MakeBall({-1.0f, -1.0f, 0.0f}, engine::colors::kRed, engine::ShaderKind::Lit);
    engine::GameObject::Create("sun")->AddComponent<engine::Light>();  // shines along +z
    engine_->Frame();
    const glm::vec3 p = cam->WorldToScreenPoint({-1.0f, -1.0f, 0.0f});
    // An orthographic size of 2 is half the view height, so 64 pixels span 4 units, 16 per unit.
    // World -1 is one unit from the left or bottom edge, hence pixel 16.
    EXPECT_NEAR(p.x, 16.0f, 1e-3f);
    EXPECT_NEAR(p.y, 16.0f, 1e-3f);
    const engine::Color seen = ReadBack(rt)->GetPixel(16, 16);
    EXPECT_TRUE(IsRed(seen)) << seen.r << " " << seen.g << " " << seen.b;

    // The camera still clears the target in the second frame, so exact blue proves the ball was
    // left out and not merely kept from before.
    ball->SetEnabled(false);
    engine_->Frame();
    EXPECT_EQ(ReadBack(rt)->GetPixel(16, 16), engine::Color(0, 0, 1, 1));
}

// The sky fills what no solid mesh covers with the gradient of the view ray's height: towards
// the top colour above the horizon, the bottom colour below it (within what its coarse grid
// blends away).
TEST_F(OffscreenRender, SkyShowsTheGradientBehindSolidMeshes) {
    auto rt = std::make_shared<engine::RenderTexture>(64, 64);
    engine::Camera* cam = MakeCamera({0, 0, -10}, rt);
    cam->clearFlags = engine::CameraClear::Sky;
    MakeBall({0, 0, 0}, engine::colors::kRed, engine::ShaderKind::Unlit);
    engine_->Frame();
    auto image = ReadBack(rt);
    EXPECT_TRUE(IsRed(image->GetPixel(32, 32)));
    const engine::RenderSettings& sky = engine::RenderSettings::Get();
    auto expected = [&](int row) {
        // Takes the row's pixel centre to the range -1 to 1. Row 0 gives about -0.984, a
        // normalised ray height of about -0.49 and a square root of 0.70, so 70 percent of the way
        // from horizon to bottom colour.
        const float ndc = (static_cast<float>(row) + 0.5f) / 32.0f - 1.0f;
        const glm::vec3 ray(0.0f, ndc * std::tan(glm::radians(cam->fieldOfView * 0.5f)), 1.0f);
        const float y = glm::normalize(ray).y;
        return y >= 0.0f ? glm::mix(sky.skyHorizon, sky.skyTop, std::sqrt(y))
                         : glm::mix(sky.skyHorizon, sky.skyBottom, std::sqrt(-y));
    };
    // These rows miss the ball, which covers only about 3 pixels either side of the middle, and
    // the horizon, where the square root changes fastest.
    for (int row : {0, 8, 56, 63}) {
        const engine::Color seen = image->GetPixel(32, row);
        const engine::Color want = expected(row);
        EXPECT_NEAR(seen.r, want.r, 0.02f) << row;
        EXPECT_NEAR(seen.g, want.g, 0.02f) << row;
        EXPECT_NEAR(seen.b, want.b, 0.02f) << row;
    }
}

TEST_F(OffscreenRender, ManualRenderIntoTextureAndPngEncoding) {
    auto rt = std::make_shared<engine::RenderTexture>(32, 32);
    engine::Camera* cam = MakeCamera({0, 0, -3}, rt);
    cam->SetEnabled(false);  // drawn only on demand, like a preview snapshot
    MakeBall({0, 0, 0}, engine::colors::kRed, engine::ShaderKind::Unlit);
    // No engine frame runs in this test, so the picture can only come from this call.
    cam->Render();
    auto image = ReadBack(rt);
    EXPECT_TRUE(IsRed(image->GetPixel(16, 16)));
    std::vector<std::uint8_t> png = image->EncodeToPNG();
    // Must stop the test on failure, as the signature bytes are indexed next.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
    EXPECT_EQ(png[3], 'G');
}

TEST_F(OffscreenRender, ContextMatchesTheBuild) {
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
#if defined(GAME_GLES)
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(version.rfind("OpenGL ES 3", 0), 0u) << version;
#else
    EXPECT_EQ(version.find("OpenGL ES"), std::string::npos) << version;
#endif
}

// A texture built pixel by pixel keeps its rows the right way up on screen: pixel row 0 is the
// bottom of the quad, column 0 its left side.
TEST_F(OffscreenRender, TextureBuiltPixelByPixelIsDrawnUpright) {
    auto rt = std::make_shared<engine::RenderTexture>(64, 64);
    engine::Camera* cam = MakeCamera({0, 0, -10}, rt);
    cam->orthographic = true;
    // The view is 2 units high and wide, exactly filled by the quad scaled to 2, so each texel
    // covers 32 x 32 pixels. Samples at 16 and 48 fall mid-texel, and point filtering keeps the
    // colours unblended for exact comparison.
    cam->orthographicSize = 1.0f;
    auto tex = std::make_shared<engine::Texture2D>(2, 2);
    tex->filterMode = engine::FilterMode::Point;
    tex->SetPixel(0, 0, engine::colors::kRed);    // bottom-left
    tex->SetPixel(1, 0, engine::colors::kGreen);  // bottom-right
    tex->SetPixel(0, 1, engine::colors::kBlue);   // top-left
    tex->SetPixel(1, 1, engine::colors::kWhite);  // top-right
    tex->Apply();
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
    material->SetMainTexture(tex);
    auto* quad = engine::GameObject::Create("quad");
    quad->transform().SetLocalScale({2, 2, 1});
    quad->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateQuad(), material);
    engine_->Frame();
    auto image = ReadBack(rt);
    EXPECT_EQ(image->GetPixel(16, 16), engine::colors::kRed);
    EXPECT_EQ(image->GetPixel(48, 16), engine::colors::kGreen);
    EXPECT_EQ(image->GetPixel(16, 48), engine::colors::kBlue);
    EXPECT_EQ(image->GetPixel(48, 48), engine::colors::kWhite);
}
