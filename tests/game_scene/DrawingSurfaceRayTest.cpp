// The drawing surface in the real scene: what the camera's rays and the balls make of it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/scene/GameScene.h"
#include "tests/game_scene/TempFolder.h"

namespace {

constexpr int kSurfaceLayer = 8;  // scene/drawing_surface.json

// The drawing finds the surface with rays from the camera; nothing else touches the surface.
TEST(DrawingSurface, TheCamerasRaysFindItAndNothingCollidesWithIt) {
    engine::EngineConfig config;
    config.dataFolder = TempFolderForThisTest("player");
    engine::Engine e(config);
    Velkor::RegisterGameScene(e.Scenes(), 0, GAME_ASSETS_DIR);
    e.LoadSceneNow(0);
    e.RunFrames(2);

    const engine::Transform& camera = engine::GameObject::Find("Main Camera")->transform();
    const auto hit =
        engine::Physics::Raycast(camera.Position(), camera.Forward(), 100.0f, 1 << kSurfaceLayer);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject->Name(), "DrawingSurface");
    for (int layer = 0; layer < 32; ++layer)
        EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(kSurfaceLayer, layer)) << layer;
    std::filesystem::remove_all(config.dataFolder);
}

}  // namespace
