/*
 * Builds a stage in code and ties its parts together through EffectsShowcaseComponent.
 * Registration reads the effect files once, and the registered lambda keeps that list alive for
 * every build. When the scene runs, the showcase initialises the pool and then asks the event hub
 * for effects, so Build has to create both beside it.
 */
#include "game/diagnostics/EffectsScene.h"

#include <memory>
#include <vector>

#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/diagnostics/BobbingComponent.h"
#include "game/diagnostics/EffectsShowcaseComponent.h"
#include "game/framework/CameraInstaller.h"
#include "game/framework/EffectLibrary.h"
#include "game/framework/EventManager.h"
#include "game/framework/VFXPoolSystem.h"
#include "game/scene/SolidObjects.h"

namespace Velkor {

namespace {

using SolidObjects::Lit;
using SolidObjects::Solid;

void AddCamera() {
    auto* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    // The balls, pilots and small enemy are placed at z = 0, so the camera views them from 16
    // units away.
    go->transform().SetPosition({0.0f, 0.4f, -16.0f});
    go->transform().SetEulerAngles({2.0f, 0.0f, 0.0f});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    // Laid out for a portrait phone; wider or narrower windows keep its width in view.
    auto* installer = go->AddComponent<CameraInstaller>();
    installer->targetResolution = {540.0f, 960.0f};
    installer->cameras = {camera};
}

void AddStage() {
    // Set explicitly because the render settings are reached through a shared accessor and are not
    // an object this scene creates.
    engine::RenderSettings::Get().fog = false;
    auto* sun = engine::GameObject::Create("Sun");
    sun->transform().SetEulerAngles({40.0f, 25.0f, 0.0f});
    sun->AddComponent<engine::Light>()->intensity = 1.0f;
    Solid("Ground", engine::Mesh::CreateBox(), Lit({0.36f, 0.62f, 0.32f, 1.0f}),
          {0.0f, -8.0f, 4.0f}, {30.0f, 1.0f, 30.0f});
}

// A pilot on a stand that keeps moving, so the attached hit flashes can be seen to follow it.
engine::Transform& MovingPilot(const char* name, glm::vec3 position, engine::Color color,
                               float speed) {
    auto* pilot =
        Solid(name, engine::Mesh::CreateCapsule(), Lit(color), position, {0.8f, 0.6f, 0.8f});
    auto* bob = pilot->gameObject()->AddComponent<BobbingComponent>();
    // Both axes share one phase, so the pilot swings along a slanted straight line, not a circle.
    // With 0.9 sideways, the player moves between x = -3.3 and -1.5 and the enemy between 1.5 and
    // 3.3, so they never meet.
    bob->amplitude = {0.9f, 0.3f, 0.0f};
    bob->speed = speed;
    return pilot->transform();
}

void Build(const std::vector<VFXData>& effects) {
    AddCamera();
    AddStage();
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    auto* pool = engine::GameObject::Create("VFXPool")->AddComponent<VFXPoolSystem>();
    // Has to be filled before the showcase's Start calls OnInit on the pool.
    pool->vFXDatas = effects;

    // One sphere mesh serves both balls; they differ in material and position.
    auto ball = engine::Mesh::CreateSphere();
    auto* playerBall =
        Solid("Player ball", ball, Lit({0.96f, 0.82f, 0.25f, 1.0f}), {-2.4f, 1.2f, 0.0f});
    auto* enemyBall = Solid("Enemy ball", ball, Lit({0.9f, 0.3f, 0.24f, 1.0f}), {2.4f, 1.2f, 0.0f});
    engine::Transform& player =
        MovingPilot("Player pilot", {-2.4f, -3.2f, 0.0f}, {0.3f, 0.55f, 0.95f, 1.0f}, 2.6f);
    engine::Transform& enemy =
        MovingPilot("Enemy pilot", {2.4f, -3.2f, 0.0f}, {0.85f, 0.35f, 0.35f, 1.0f}, 3.1f);
    auto* small = Solid("Small enemy", engine::Mesh::CreateBox(), Lit({0.45f, 0.42f, 0.5f, 1.0f}),
                        {0.0f, 5.4f, 0.0f}, glm::vec3(1.1f));

    auto* showcase =
        engine::GameObject::Create("Showcase")->AddComponent<EffectsShowcaseComponent>();
    showcase->pool = pool;
    using E = EVFXType;
    // Each row gives the effect, where it plays, whether it follows that object, and the renderer
    // to hide meanwhile. The row order is the playing order. The pilots pass nullptr and so stay
    // visible, while the balls and the small enemy vanish for a moment. Only the renderer is
    // switched off, so the transform remains usable as the effect's place.
    showcase->stands = {
        {E::PlayerBallExplosion, &playerBall->transform(), true, playerBall},
        {E::EnemieBallExplosion, &enemyBall->transform(), true, enemyBall},
        {E::PlayerHit, &player, true, nullptr},
        {E::EnemieHit, &enemy, true, nullptr},
        {E::Explosion, &small->transform(), false, small},
    };
}

}  // namespace

void RegisterEffectsScene(engine::SceneManager& scenes, int buildIndex,
                          const std::filesystem::path& effectsFolder) {
    // A file that fails to load throws here, before Register is reached, so no scene is registered
    // under the index.
    auto effects = std::make_shared<const std::vector<VFXData>>(
        EffectLibrary::Load(effectsFolder).ValueOrThrow());
    scenes.Register(buildIndex, [effects](engine::Scene&) { Build(*effects); });
}

}  // namespace Velkor
