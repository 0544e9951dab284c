#include <gtest/gtest.h>

#include <functional>

#include "SharedWindow.h"
#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Color;

// What one ball drawn as a camera-facing polygon counts.
constexpr long long kPolygonTriangles = engine::GlBackend::kBallCorners - 2;

// Balls drawn into a 128 x 128 target by a camera at z = -10 under a slanted sun.
class BallImpostor : public ::testing::Test {
protected:
    void SetUp() override {
        engine::gl::SetErrorsFatal(true);
        ASSERT_NE(SharedWindow(), nullptr);
        engine_ = std::make_unique<engine::Engine>();
        engine_->InstallModule(std::make_unique<engine::RenderModule>());
        auto* go = engine::GameObject::Create("camera");
        go->transform().SetPosition({0, 0, -10});
        camera_ = go->AddComponent<engine::Camera>();
        camera_->clearFlags = engine::CameraClear::SolidColor;
        camera_->backgroundColor = {0, 0, 1, 1};
        camera_->targetTexture = target_;
        engine::GameObject::Create("sun")
            ->AddComponent<engine::Light>()
            ->transform()
            .SetEulerAngles({35, 25, 0});
    }
    void TearDown() override { engine_.reset(); }

    engine::MeshRenderer* Ball(glm::vec3 position, float scale, Color color,
                               engine::ShaderKind shader = engine::ShaderKind::Lit) {
        auto* go = engine::GameObject::Create("ball");
        go->transform().SetPosition(position);
        go->transform().SetLocalScale(glm::vec3(scale));
        auto material = std::make_shared<engine::Material>(shader);
        material->SetColor(color);
        return go->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateSphere(), material);
    }
    std::shared_ptr<engine::Texture2D> Draw() {
        engine_->Frame();
        auto image = std::make_shared<engine::Texture2D>(target_->Width(), target_->Height());
        engine_->Module<engine::RenderModule>().ReadPixels(target_.get(), 0, 0, target_->Width(),
                                                           target_->Height(), *image, 0, 0);
        return image;
    }
    // Gone from the next frame on (destruction itself waits for the frame's end).
    static void Remove(engine::GameObject* go) {
        go->SetActive(false);
        engine::Destroy(go);
    }
    long long Triangles() {
        return engine_->Module<engine::RenderModule>().LastFrameStats().triangles;
    }
    // A fine ball mesh that the renderer must draw as triangles (it is no longer the unchanged
    // sphere), with no coarser copies.
    static std::shared_ptr<engine::Mesh> FineMeshBall() {
        auto mesh = engine::Mesh::CreateSphere(96, 64);
        mesh->SetLods({});
        mesh->SetVertices(mesh->Vertices());
        return mesh;
    }

    std::shared_ptr<engine::RenderTexture> target_ =
        std::make_shared<engine::RenderTexture>(128, 128);
    std::unique_ptr<engine::Engine> engine_;
    engine::Camera* camera_ = nullptr;
};

}  // namespace

// Off the axis (where perspective stretches the outline) and lit with a highlight, a ball drawn as
// a polygon covers the same pixels with the same shading as a fine triangle mesh.
TEST_F(BallImpostor, LooksLikeTheMesh) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera_->orthographic = orthographic;
        // Near and big, so that the perspective outline is well wider than the ball.
        engine::MeshRenderer* ball = Ball({0.8f, 0.5f, -4.0f}, 4.0f, {0.9f, 0.8f, 0.3f, 1.0f});
        auto quad = Draw();
        EXPECT_EQ(Triangles(), kPolygonTriangles);
        ball->mesh = FineMeshBall();
        auto mesh = Draw();
        EXPECT_GT(Triangles(), 10000);
        int covered = 0, different = 0;
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                const Color a = quad->GetPixel(x, y), b = mesh->GetPixel(x, y);
                covered += a.b < 0.9f ? 1 : 0;
                const glm::vec4 d = glm::abs(a - b);
                different += std::max({d.r, d.g, d.b}) > 0.06f ? 1 : 0;
            }
        }
        EXPECT_GT(covered, 1500);
        EXPECT_LT(different, covered / 50) << different << " of " << covered;
        Remove(ball->gameObject());
    }
}

// The depth is the ball's surface, pixel by pixel: a wall through the ball in front of its centre
// hides the rim but not the middle.
TEST_F(BallImpostor, DepthFollowsTheSurface) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera_->orthographic = orthographic;
        camera_->orthographicSize = 5.0f;
        engine::MeshRenderer* ball = Ball({0, 0, 0}, 4.0f, {1, 0, 0, 1}, engine::ShaderKind::Unlit);
        auto wallMaterial = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
        wallMaterial->SetColor({0, 1, 0, 1});
        auto* wall = engine::GameObject::Create("wall");
        wall->transform().SetPosition({0, 0, -1.2f});  // the surface is nearer only near the middle
        wall->transform().SetLocalScale({20, 20, 1});
        wall->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateQuad(), wallMaterial);
        auto image = Draw();
        const glm::vec3 centre = camera_->WorldToScreenPoint({0, 0, 0});
        const glm::vec3 rim = camera_->WorldToScreenPoint({1.9f, 0, 0});  // 0.95 r across
        EXPECT_EQ(image->GetPixel(static_cast<int>(centre.x), static_cast<int>(centre.y)),
                  Color(1, 0, 0, 1));
        EXPECT_EQ(image->GetPixel(static_cast<int>(rim.x), static_cast<int>(rim.y)),
                  Color(0, 1, 0, 1));
        Remove(ball->gameObject());
        Remove(wall);
    }
}

// Only what a polygon draws the same way goes that way; everything else stays triangles.
TEST_F(BallImpostor, OtherBallsKeepTheirTriangles) {
    struct Case {
        const char* what;
        std::function<void(engine::MeshRenderer&)> change;
        bool quad;
    };
    const Case cases[] = {
        {"plain lit ball", [](engine::MeshRenderer&) {}, true},
        {"unlit ball",
         [](engine::MeshRenderer& r) { r.material()->SetShader(engine::ShaderKind::Unlit); }, true},
        {"outlined", [](engine::MeshRenderer& r) { r.material()->SetFloat("_OutlineWidth", 3); },
         false},
        {"squashed",
         [](engine::MeshRenderer& r) {
             r.transform().SetLocalScale({1, 0.5f, 1});
         },
         false},
        {"textured",
         [](engine::MeshRenderer& r) {
             r.material()->SetMainTexture(std::make_shared<engine::Texture2D>(2, 2));
         },
         false},
        {"see-through",
         [](engine::MeshRenderer& r) { r.material()->SetBlend(engine::BlendMode::Transparent); },
         false},
        {"changed mesh", [](engine::MeshRenderer& r) { r.mesh->SetUv({}); }, false},
        {"against the camera",
         [](engine::MeshRenderer& r) {
             r.transform().SetPosition({0, 0, -9.2f});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::MeshRenderer* ball = Ball({0, 0, 0}, 1.0f, {1, 0, 0, 1});
        c.change(*ball);
        Draw();
        if (c.quad) {
            EXPECT_EQ(Triangles(), kPolygonTriangles);
        } else {
            EXPECT_GT(Triangles(), kPolygonTriangles);
        }
        Remove(ball->gameObject());
    }
}

// A pattern lays its colour over part of the ball, the same part whether the ball is drawn as a
// polygon or as triangles; a ball without one stays a single colour.
TEST_F(BallImpostor, PatternsCoverPartOfTheBallAlike) {
    using P = engine::SurfacePattern;
    for (P pattern : {P::None, P::Stripes, P::Dots, P::Wedges, P::Band, P::Checker, P::Swirl}) {
        SCOPED_TRACE(static_cast<int>(pattern));
        engine::MeshRenderer* ball =
            Ball({0, 0, -2}, 5.0f, {1, 0, 0, 1}, engine::ShaderKind::Unlit);
        if (pattern != P::None) ball->sharedMaterial()->SetPattern(pattern, {0, 1, 0, 1});
        auto quad = Draw();
        ball->mesh = FineMeshBall();
        auto mesh = Draw();
        int covered = 0, red = 0, green = 0, different = 0;
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                const Color a = quad->GetPixel(x, y), b = mesh->GetPixel(x, y);
                covered += a.b < 0.5f ? 1 : 0;  // not the blue background
                red += a.r > 0.9f ? 1 : 0;
                green += a.g > 0.9f ? 1 : 0;
                different += glm::length(a - b) > 0.3f ? 1 : 0;
            }
        }
        EXPECT_GT(covered, 4000);
        if (pattern == P::None) {
            EXPECT_EQ(green, 0);
        } else {
            EXPECT_GT(green, covered / 10) << green << " of " << covered;
            EXPECT_GT(red, covered / 10) << red << " of " << covered;
        }
        EXPECT_LT(different, covered / 25) << different << " of " << covered;
        Remove(ball->gameObject());
    }
}
