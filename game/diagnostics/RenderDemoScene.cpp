/*
 * Fills a scene with one sample of each thing the renderer draws: lit solids, an outlined ball,
 * particles, a trail and a line, with a UI overlay on top. The world is built first and the
 * overlay last, because the overlay's button needs the particle system made for the burst. After
 * that the scene runs by itself: a small component moves the trail's emitter each update, and the
 * button's listener adds particles and counts taps.
 */
#include "game/diagnostics/RenderDemoScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/UiTextures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "game/scene/SolidObjects.h"

namespace Velkor {

namespace {

using SolidObjects::Lit;
using SolidObjects::Solid;

// Moves its object round a circle in the battle plane.
class Orbit : public engine::Component {
public:
    glm::vec3 centre{0.0f};
    float radius = 2.0f;
    float speed = 2.5f;  // radians per second
    // The position comes from the absolute time rather than from adding steps, so uneven frames
    // cause no drift. At 2.5 radians per second one turn takes about 2.5 seconds.
    void Update() override {
        const float a = engine::Time::Seconds() * speed;
        transform().SetPosition(centre +
                                glm::vec3(std::cos(a) * radius, std::sin(a) * radius, 0.0f));
    }
};

// One point serves as all three anchor arguments, so an offset is measured from the corner or edge
// the element is pinned to. The preview, pinned at {1, 1} with offset {-36, -170}, therefore lies
// inward from the top right corner.
engine::ui::RectTransform* UiRect(const char* name, engine::Transform* parent, glm::vec2 anchor,
                                  glm::vec2 position, glm::vec2 size) {
    return engine::ui::CreateUiObject(name, parent, anchor, anchor, anchor, position, size);
}

engine::ui::Text* Label(const char* name, engine::Transform* parent, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size, const char* text, int fontSize) {
    auto* label = UiRect(name, parent, anchor, position, size)
                      ->gameObject()
                      ->AddComponent<engine::ui::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::ui::Text::Anchor::MiddleCenter);
    // The burst button's label covers the whole button, so it must let taps through to the image
    // beneath it.
    label->SetRaycastTarget(false);
    label->SetEffect(engine::ui::Text::Effect::Shadow, {0, 0, 0, 0.45f}, {3, -3});
    return label;
}

// The overlay: a title, a close-up of the pilot from a second camera, and a button that fires the
// burst (it answers the mouse in the window and scripted taps alike).
void BuildOverlay(engine::ParticleSystem* burst) {
    // The texture is square like the 268 by 268 picture that shows it, so the image is not
    // stretched.
    auto preview = std::make_shared<engine::RenderTexture>(256, 256);
    auto* previewCamera = engine::GameObject::Create("Preview Camera");
    // Level with the pilot, which stands at {0, 0.1, 0}, and four units in front of it, against
    // sixteen for the main camera.
    previewCamera->transform().SetPosition({0.0f, 0.1f, -4.0f});
    auto* camera = previewCamera->AddComponent<engine::Camera>();
    camera->targetTexture = preview;
    camera->depth = -1.0f;
    camera->clearFlags = engine::CameraClear::SolidColor;
    camera->backgroundColor = {0.15f, 0.2f, 0.3f, 1.0f};

    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    engine::Transform* root = &canvas->transform();
    Label("Title", root, {0.5f, 1.0f}, {0, -40}, {1000, 110}, "Render demo", 72)
        ->SetFontStyle(engine::ui::Font::Style::Bold);

    auto* frame = UiRect("Preview", root, {1.0f, 1.0f}, {-36, -170}, {300, 300})
                      ->gameObject()
                      ->AddComponent<engine::ui::Image>();
    frame->SetSprite(engine::ui::SpriteFactory::RoundedRect(24));
    frame->SetType(engine::ui::Image::Type::Sliced);
    // Centred in the 300-unit frame, a 268-unit picture leaves a border of (300 - 268) / 2 = 16
    // units on each side.
    auto* picture = UiRect("Picture", &frame->transform(), {0.5f, 0.5f}, {0, 0}, {268, 268})
                        ->gameObject()
                        ->AddComponent<engine::ui::RawImage>();
    engine::UiTextures::Show(*picture, *preview);

    auto* buttonImage = UiRect("Burst Button", root, {0.5f, 0.0f}, {0, 90}, {440, 150})
                            ->gameObject()
                            ->AddComponent<engine::ui::Image>();
    buttonImage->SetSprite(engine::ui::SpriteFactory::RoundedRect(40));
    buttonImage->SetType(engine::ui::Image::Type::Sliced);
    buttonImage->SetColor({0.95f, 0.55f, 0.15f, 1.0f});
    Label("Label", &buttonImage->transform(), {0.5f, 0.5f}, {0, 0}, {440, 150}, "Burst", 64)
        ->SetFontStyle(engine::ui::Font::Style::Bold);
    engine::ui::Text* count =
        Label("Count", root, {0.5f, 0.0f}, {0, 260}, {800, 80}, "Tap the button", 48);
    auto* button = buttonImage->gameObject()->AddComponent<engine::ui::Button>();
    // The listener can outlive what it points to, so it holds checked references and tests each
    // before use. The counter is shared because a non-mutable lambda cannot change its own
    // captured int, and copies of the listener then still count together. The first tap shows
    // "Bursts: 1".
    engine::Ref<engine::ParticleSystem> target(burst);
    engine::Ref<engine::ui::Text> countLabel(count);
    auto bursts = std::make_shared<int>(0);
    button->onClick().AddListener([target, countLabel, bursts] {
        if (target) target->Emit(60);
        if (countLabel) countLabel->SetText("Bursts: " + std::to_string(++*bursts));
    });
}

void BuildRenderDemo() {
    engine::RenderSettings& look = engine::RenderSettings::Get();
    look.fog = true;
    look.fogDensity = 0.02f;

    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0.0f, 1.0f, -16.0f});
    cameraObject->transform().SetEulerAngles({4.0f, 0.0f, 0.0f});
    cameraObject->AddComponent<engine::Camera>();

    auto* sun = engine::GameObject::Create("Sun");
    sun->transform().SetEulerAngles({40.0f, 25.0f, 0.0f});
    sun->AddComponent<engine::Light>()->intensity = 1.0f;

    Solid("Ground", engine::Mesh::CreateBox(), Lit({0.36f, 0.62f, 0.32f, 1.0f}),
          {0.0f, -7.5f, 4.0f}, {30.0f, 1.0f, 30.0f});
    Solid("Box", engine::Mesh::CreateBox(), Lit({0.85f, 0.55f, 0.25f, 1.0f}), {2.2f, -5.0f, 0.0f},
          {2.0f, 2.0f, 2.0f})
        ->transform()
        .SetEulerAngles({0.0f, 30.0f, 0.0f});

    // A drawn hull: a row of touching balls, the middle one outlined as a freshly joined part.
    auto ball = engine::Mesh::CreateSphere();
    auto ballMaterial = Lit({0.95f, 0.85f, 0.2f, 1.0f});
    for (int i = 0; i < 7; ++i) {
        // Centres are one unit apart, from x = -3 to x = 3, and the sine makes the row uneven. For
        // the middle ball, i = 3 gives x = 0 and y = -1.5 + 0.35 * 0.141, about -1.45.
        const float x = -3.0f + static_cast<float>(i);
        const float y = -1.5f + 0.35f * std::sin(static_cast<float>(i));
        engine::MeshRenderer* r = Solid("Ball", ball, ballMaterial, {x, y, 0.0f});
        if (i == 3) {
            r->material()->SetColor({0.2f, 0.9f, 0.3f, 1.0f});
            r->material()->SetFloat("_OutlineWidth", 4.0f);
        }
    }
    Solid("Pilot", engine::Mesh::CreateCapsule(), Lit({0.9f, 0.3f, 0.3f, 1.0f}), {0.0f, 0.1f, 0.0f},
          {0.8f, 0.6f, 0.8f});
    // The quarter turn about x tips the cylinder's axis from vertical to the viewing direction, so
    // the round face is seen.
    Solid("Wheel", engine::Mesh::CreateCylinder(), Lit({0.3f, 0.3f, 0.35f, 1.0f}),
          {-2.2f, -5.2f, 0.0f}, {1.5f, 0.3f, 1.5f})
        ->transform()
        .SetEulerAngles({90.0f, 0.0f, 0.0f});

    auto* burst = engine::GameObject::Create("Burst");
    burst->transform().SetPosition({-1.5f, 3.5f, 0.0f});
    auto* ps = burst->AddComponent<engine::ParticleSystem>();
    ps->duration = 1.2f;
    // With no steady rate, particles come only from the burst of 80 at time 0 and from the
    // button's Emit calls.
    ps->rateOverTime = 0.0f;
    ps->bursts = {{0.0f, 80}};
    ps->startSpeed = {2.0f, 5.0f};
    ps->startLifetime = {0.6f, 1.2f};
    ps->startSize = {0.25f, 0.5f};
    ps->startColor = {1.0f, 0.85f, 0.2f, 1.0f};
    ps->startColor2 = {1.0f, 0.3f, 0.05f, 1.0f};
    ps->gravityModifier = 0.4f;
    ps->drag = 0.8f;

    auto* emitter = engine::GameObject::Create("Trail");
    auto* orbit = emitter->AddComponent<Orbit>();
    orbit->centre = {1.5f, 4.0f, 0.0f};
    // Placed on the circle before the trail is added. Left at the origin, the emitter would jump
    // to the circle on its first update, and the trail could begin with a streak across the scene.
    emitter->transform().SetPosition(orbit->centre + glm::vec3(orbit->radius, 0.0f, 0.0f));
    auto* trail = emitter->AddComponent<engine::TrailRenderer>();
    // In 1.2 seconds the emitter turns 1.2 * 2.5 = 3 radians, so the trail covers a little less
    // than half the circle.
    trail->time = 1.2f;
    trail->startWidth = 0.35f;
    trail->startColor = {0.3f, 0.8f, 1.0f, 1.0f};
    // Same colour as the start but with zero alpha, so the tail fades out without changing hue.
    trail->endColor = {0.3f, 0.8f, 1.0f, 0.0f};
    // Passing false keeps the local position at zero, which puts the ball on the emitter instead
    // of leaving it at the world origin.
    Solid("Trail head", ball, Lit({0.3f, 0.8f, 1.0f, 1.0f}), {}, glm::vec3(0.4f))
        ->transform()
        .SetParent(&emitter->transform(), false);

    auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = 0.08f;
    line->startColor = line->endColor = {1.0f, 1.0f, 1.0f, 0.9f};
    std::vector<glm::vec3> wave;
    // The inclusive bound gives 41 points, from x = -4 to x = 4 in steps of 0.2, with y between
    // 6.6 and 7.4.
    for (int i = 0; i <= 40; ++i) {
        const float x = -4.0f + 0.2f * static_cast<float>(i);
        wave.emplace_back(x, 7.0f + 0.4f * std::sin(x * 2.0f), 0.0f);
    }
    line->SetPositions(std::move(wave));

    BuildOverlay(ps);
}

}  // namespace

void RegisterRenderDemoScene(engine::SceneManager& scenes, int buildIndex) {
    scenes.Register(buildIndex, [](engine::Scene&) { BuildRenderDemo(); });
}

}  // namespace Velkor
