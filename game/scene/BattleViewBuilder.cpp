#include "game/scene/BattleViewBuilder.h"

#include "engine/core/Api.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/UiTextures.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/CameraShake.h"
#include "game/battle/BounceHitherThither.h"
#include "game/battle/EmojiFaces.h"
#include "game/battle/WaveVFXComponent.h"
#include "game/framework/AssetError.h"
#include "game/framework/ParticleTree.h"
#include "game/framework/VFXSpawn.h"

namespace Velkor {

namespace {

// The player, the main enemy and up to three small enemies.
constexpr int kPlaneSlots = 5;

using engine::GameObject;

engine::VirtualCamera* Shot(const char* name, engine::Transform& rig) {
    return GameObject::Create(name, &rig)->AddComponent<engine::VirtualCamera>();
}

// The drawing view until the fight begins; then the two-machine shot, and the player's on the
// result. The camera keeps the drawing framing (no shot) in the first state.
void BuildRig(const BattleViewData::Cameras& data, GameSceneParts& parts) {
    BattleViewParts& view = parts.battleView;
    engine::Transform& rig = GameObject::Create("CameraRig")->transform();
    view.bothShot = Shot("BothCamera", rig);
    view.playerShot = Shot("PlayerCamera", rig);
    view.playerShot->followOffset = {0.0f, data.playerHeight, data.playerAspectFactor};
    view.shotAnimator = rig.gameObject()->AddComponent<engine::Animator>();
    engine::Animator& animator = *view.shotAnimator;
    animator.AddState("Drawing");
    animator.AddState("Both");
    animator.AddState("Player");
    animator.AddTransition(engine::Animator::kAnyState, "Both")
        .WhenTrigger("Both")
        .WithBlend(data.bothBlendSeconds);
    animator.AddTransition(engine::Animator::kAnyState, "Player")
        .WhenTrigger("Player")
        .WithBlend(data.playerBlendSeconds);
    auto* brain = parts.camera->gameObject()->AddComponent<engine::CameraBrain>();
    brain->animator = view.shotAnimator;
    brain->Bind("Both", view.bothShot);
    brain->Bind("Player", view.playerShot);
    view.shake = parts.camera->gameObject()->AddComponent<engine::CameraShake>();
}

void BuildPreview(const BattleViewData::EnemyPreview& data, GameSceneParts& parts) {
    BattleViewParts& view = parts.battleView;
    view.previewTexture = std::make_shared<engine::RenderTexture>(data.size.x, data.size.y);
    GameObject* rig = GameObject::Create("EnemyPreview");
    view.previewRig = &rig->transform();
    GameObject* go = GameObject::Create("PreviewCamera", view.previewRig);
    // The camera hangs behind the rig's origin on its local z axis, 16 units by default. Moving
    // the rig onto a hull therefore frames that hull without touching the camera itself.
    go->transform().SetLocalPosition({0.0f, 0.0f, -data.distance});
    view.previewCamera = go->AddComponent<engine::Camera>();
    view.previewCamera->fieldOfView = data.fieldOfView;
    view.previewCamera->clearFlags = engine::CameraClear::SolidColor;
    view.previewCamera->backgroundColor = data.background;
    view.previewCamera->targetTexture = view.previewTexture;
    view.previewCamera->SetEnabled(false);
    // The enemy card shows the preview camera's picture itself: no read-back, no copy.
    if (engine::ui::RawImage* card = parts.drawing.screen->EnemieRawImage()) {
        engine::UiTextures::Show(*card, *view.previewTexture);
        // White leaves the picture's own colours as they are, where any other tint would be
        // multiplied into them.
        card->SetColor(engine::colors::kWhite);
    }
}

// The object gets no parent, so it doesn't follow a machine by itself.
engine::ParticleSystem* Smoke(const BattleViewData::Smoke& data, int planeIndex) {
    GameObject* go = GameObject::Create("Smoke");
    auto* smoke = go->AddComponent<engine::ParticleSystem>();
    smoke->rateOverTime = 0.0f;  // on only while the machine climbs near the ground
    smoke->startColor = data.color;
    // The second colour is the first at 80% brightness with the same alpha: the default red of
    // 0.79 becomes 0.632. Puffs then differ in shade but not in opacity.
    smoke->startColor2 =
        engine::Color(data.color.r * 0.8f, data.color.g * 0.8f, data.color.b * 0.8f, data.color.a);
    smoke->startSize = data.size;
    smoke->startSpeed = {0.3f, 1.2f};
    smoke->startLifetime = {0.6f, 1.2f};
    smoke->gravityModifier = -0.03f;  // dust drifts up
    smoke->drag = 1.5f;
    smoke->radius = 0.6f;
    smoke->endSizeMultiplier = 2.0f;
    smoke->maxParticles = 120;
    // Seeds run from 11 to 15 for the five slots, so the machines don't puff in step while each
    // sequence stays repeatable.
    smoke->randomSeed = static_cast<std::uint64_t>(planeIndex) + 11;
    return smoke;
}

// The bubble: a white disc with the face in front of it, bobbing gently. The face is the
// renderer below the template's first child's first child.
void BuildEmoji(const BattleViewData::Emoji& data, GameSceneParts& parts) {
    BattleViewParts& view = parts.battleView;
    GameObject* bubble = GameObject::Create("EmojiBubble", parts.templates);
    bubble->transform().SetLocalPosition({0.0f, data.height, 0.0f});
    GameObject* disc = GameObject::Create("Bubble", &bubble->transform());
    disc->transform().SetLocalScale(glm::vec3(data.size));
    // The bob belongs to the disc and not to the root, so the root's position stays free for
    // placing the bubble. The face moves along as the disc's child.
    auto* bounce = disc->AddComponent<BounceHitherThither>();
    bounce->maxDisplacement = data.bobHeight;
    bounce->speed = data.bobSpeed;
    auto white = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
    disc->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateSphere(), white);
    GameObject* face = GameObject::Create("Face", &disc->transform());
    // These values are in the disc's local space and grow with it: at the default size of 1.8 the
    // face stands 0.52 * 1.8 = 0.936 units in front of the disc's centre.
    face->transform().SetLocalPosition({0.0f, 0.0f, -0.52f});
    face->transform().SetLocalScale(glm::vec3(0.9f));
    auto faceMaterial = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
    faceMaterial->SetBlend(engine::BlendMode::Transparent);
    face->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateQuad(), faceMaterial);
    view.emojiBubble = bubble;
    view.losingFaces = EmojiFaces::Losing(data.pixels);
    view.winningFaces = EmojiFaces::Winning(data.pixels);
}

// A ring that grows and fades where a flung pilot is put back.
void BuildExplosion(const BattleViewData::Wave& data, GameSceneParts& parts) {
    GameObject* go = GameObject::Create("FlungPilotExplosion");
    auto* ring = go->AddComponent<engine::ParticleSystem>();
    ring->playOnAwake = false;
    ring->looping = false;
    ring->rateOverTime = 0.0f;
    // With a zero rate and no looping, this single particle at time zero is the whole effect of
    // one play. The point shape and zero speed keep it on the spot.
    ring->bursts = {{0.0f, 1}};
    ring->shape = engine::ParticleSystem::Shape::Point;
    ring->startSpeed = {0.0f, 0.0f};
    ring->startSize = {1.5f, 1.5f};
    ring->startLifetime = {0.7f, 0.7f};
    // The ring grows from 1.5 to 1.5 * 6 = 9 units during its 0.7 seconds.
    ring->endSizeMultiplier = 6.0f;
    auto* wave = go->AddComponent<WaveVFXComponent>();
    wave->widthOfTexture = data.widthOfTexture;
    wave->holeSize = data.holeSize;
    wave->waveStartAngle = data.waveStartAngle;
    wave->waveEndAngle = data.waveEndAngle;
    wave->color = data.color;
    wave->textureName = data.textureName;
    parts.battleView.explosion = ring;
}

// Copies of a pooled effect riding in front of the player's shot, so that a win's celebration
// bursts in view wherever the machines are; they wait, stopped, for the result. Each copy is
// made larger and bursts again and again, a little slower than the one before, so that the
// bursts go off one after another until the panel comes.
void Celebrate(GameObject& copy, const BattleViewData::Celebration& data, int index) {
    const float cycle = data.repeatSeconds * (1.0f + 0.25f * static_cast<float>(index));
    ParticleTree::ForEach(copy, [&](engine::ParticleSystem& s) {
        s.startSize *= data.scale;
        s.startSpeed *= data.scale;
        s.radius *= data.scale;
        s.looping = true;
        s.duration = cycle;
    });
}

void BuildCelebration(const BattleViewData::Celebration& data, GameSceneParts& parts) {
    const GameObject* effect = engine::Resources::Load("Effects/" + data.effect);
    if (!effect)
        throw AssetError(BattleViewData::kFile, "celebration.effect",
                         "\"" + data.effect + "\" is not an effect of effects/");
    GameObject* holder =
        GameObject::Create("Celebration", &parts.battleView.playerShot->transform());
    auto* spawn = holder->AddComponent<VFXSpawn>();
    for (const glm::vec2 place : data.places) {
        GameObject* copy = engine::Instantiate(*effect, &holder->transform(), false);
        copy->transform().SetLocalPosition({place.x, place.y, data.ahead});
        Celebrate(*copy, data, static_cast<int>(spawn->spawnedObejcts.size()));
        copy->SetActive(true);
        spawn->spawnedObejcts.emplace_back(copy);
    }
    parts.battleView.celebration = spawn;
}

}  // namespace

void BattleViewBuilder::Build(const BattleViewData& data, GameSceneParts& parts) {
    parts.battleView.data = data;
    BuildRig(data.cameras, parts);
    BuildPreview(data.enemyPreview, parts);
    for (int p = 0; p < kPlaneSlots; ++p) parts.battleView.smoke.push_back(Smoke(data.smoke, p));
    BuildEmoji(data.emoji, parts);
    BuildExplosion(data.wave, parts);
    BuildCelebration(data.celebration, parts);
}

}  // namespace Velkor
