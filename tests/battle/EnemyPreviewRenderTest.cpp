// The enemy preview draws the main enemy's hull into its picture while the drawing runs, and
// costs nothing once it stops being asked (its camera is off). Rendered with SDL's offscreen
// driver.
#include <gtest/gtest.h>

#include "../render/SharedWindow.h"
#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/UiTextures.h"
#include "engine/ui/RawImage.h"
#include "game/battle/RTCameraFollowSystem.h"
#include "game/machine/BallComponent.h"
#include "game/machine/PlaneComponent.h"

namespace {

// Tests the enemy preview by reading back real pixels. SetUp builds an engine with a render
// module, a level record whose one enemy is three red balls, and a rig carrying a camera with a
// blue background. Preview() wires a follow system to these and leaves OnInit to the test, then
// OnUpdate draws into the shared 80 x 60 picture. One test reads the result through ToTexture2D
// and a UI image, the other reads the picture directly and checks that idle frames draw nothing.
bool IsRed(const engine::Color& c) { return c.r > 0.6f && c.g < 0.3f && c.b < 0.3f; }

struct EnemyPreviewRender : ::testing::Test {
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<Velkor::GameData> level = std::make_shared<Velkor::GameData>();
    std::shared_ptr<engine::RenderTexture> picture =
        std::make_shared<engine::RenderTexture>(80, 60);
    engine::Transform* rig = nullptr;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        engine::gl::SetErrorsFatal(true);
        ASSERT_NE(SharedWindow(), nullptr);
        engine = std::make_unique<engine::Engine>();
        engine->InstallModule(std::make_unique<engine::RenderModule>());
        // A short red hull far to the right of where the rig starts.
        auto* plane = engine::GameObject::Create("Enemy")->AddComponent<Velkor::PlaneComponent>();
        auto red = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
        red->SetColor(engine::colors::kRed);
        // The middle ball sits at (14, 2, 0) while the rig starts at the origin, so the centre of
        // the picture can turn red only if the system moves the rig to the hull.
        for (const float x : {13.0f, 14.0f, 15.0f}) {
            engine::GameObject* ball = engine::GameObject::Create("Ball", &plane->transform());
            ball->transform().SetPosition({x, 2.0f, 0.0f});
            ball->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateSphere(), red);
            plane->ballsComponents.emplace_back(ball->AddComponent<Velkor::BallComponent>());
        }
        level->SetEnemiesPlanes({engine::Ref<Velkor::PlaneComponent>(plane)});
        rig = &engine::GameObject::Create("PreviewRig")->transform();
        engine::GameObject* eye = engine::GameObject::Create("PreviewCamera", rig);
        eye->transform().SetLocalPosition({0, 0, -6});
        camera = eye->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClear::SolidColor;
        camera->backgroundColor = {0, 0, 1, 1};
    }
    // The engine goes first, while the level and the picture still exist; left to member order it
    // would be destroyed last, as it is declared first.
    void TearDown() override { engine.reset(); }

    Velkor::RTCameraFollowSystem* Preview() {
        auto* preview =
            engine::GameObject::Create("Preview")->AddComponent<Velkor::RTCameraFollowSystem>();
        // The level has to be offered before OnInit, which the caller runs after setting any
        // further fields, such as textureImage.
        preview->CollectSlots().Offer(level);
        preview->mainCamera = camera;
        preview->RTCamera = rig;
        preview->renderTexture = picture;
        return preview;
    }
};

TEST_F(EnemyPreviewRender, SnapshotShowsTheHullInTheMiddleOfThePicture) {
    auto* image = engine::GameObject::Create("Card")->AddComponent<engine::ui::RawImage>();
    Velkor::RTCameraFollowSystem* preview = Preview();
    preview->textureImage = image;
    preview->OnInit();
    EXPECT_FALSE(camera->Enabled()) << "drawn on demand only";
    preview->OnUpdate();
    const std::shared_ptr<engine::Texture2D> shot = preview->ToTexture2D(picture);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Width(), 80);
    EXPECT_TRUE(IsRed(shot->GetPixel(40, 30)));
    // A corner pixel keeps the clear colour, which shows that the hull does not simply fill the
    // whole picture.
    EXPECT_EQ(shot->GetPixel(2, 2), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(engine::RenderTexture::Active(), nullptr) << "the screen is the target again";
    EXPECT_EQ(engine::UiTextures::Resolve(image->Texture()).texture, shot);
    EXPECT_EQ(preview->ToTexture2D(picture), shot) << "one texture, overwritten";
}

TEST_F(EnemyPreviewRender, WithoutAPictureToFillItDrawsTheTargetOnlyWhenAsked) {
    Velkor::RTCameraFollowSystem* preview = Preview();
    preview->OnInit();
    preview->OnUpdate();
    engine::RenderModule& renderer = engine->Module<engine::RenderModule>();
    // OnUpdate drew outside a frame, so its calls land in this frame's statistics; only the second
    // frame shows the idle cost.
    engine->Frame();  // counts the draws asked for above
    engine->Frame();
    const int callsWithPreviewIdle = renderer.LastFrameStats().drawCalls;
    EXPECT_EQ(callsWithPreviewIdle, 0) << "no camera draws by itself";
    auto read = std::make_shared<engine::Texture2D>(80, 60);
    // ReadPixels copies from the active target, so the picture is made active for the read and the
    // screen restored after it. Red in the middle also shows that the idle frames left the
    // picture's content alone.
    engine::RenderTexture::SetActive(picture);
    read->ReadPixels(0, 0, 80, 60, 0, 0);
    engine::RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(IsRed(read->GetPixel(40, 30)));
}

}  // namespace
