/*
 * Builds the menu and shop screens, then a stand with balls, a place for a pilot and a camera
 * whose film the shop screen shows as a picture. The canvas is found from the drawing screen, so
 * that screen, the ball template and the holder of UI templates must be set in `parts` first. The
 * results go into parts.shop, from which ShopTable.cpp wires the shop's systems. The stand comes
 * after the screens because its camera needs the picture object that the shop screen creates.
 */
#include "game/scene/ShopBuilder.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/UiTextures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/MenuScreenLayout.h"

namespace Velkor {

namespace {

using engine::GameObject;
using glm::vec3;

constexpr vec3 kStandPlace{400.0f, 0.0f, 0.0f};  // far off the level and its fight
constexpr int kPreviewBalls = 3;

// Walks up from the drawing screen, itself included, to the nearest object with a Canvas; null
// when there is none.
engine::Transform* CanvasOf(const GameSceneParts& parts) {
    engine::Transform* t = &parts.drawing.screen->transform();
    while (t && !t->gameObject()->GetComponent<engine::ui::Canvas>()) t = t->Parent();
    return t;
}

// A one-shot burst that waits to be played: the steady rate is zero, so all `count` particles
// leave at once. The limit of twice the count leaves room for a second puff while the first still
// lives, as 32 for a burst of 16.
engine::ParticleSystem* Puff(engine::Transform& stand, engine::Color color, int count) {
    auto* puff = GameObject::Create("Puff", &stand)->AddComponent<engine::ParticleSystem>();
    puff->transform().SetLocalPosition({0.0f, -0.6f, -0.5f});
    puff->looping = false;
    puff->playOnAwake = false;
    puff->duration = 0.6f;
    puff->rateOverTime = 0.0f;
    puff->bursts = {{0.0f, count}};
    puff->startColor = color;
    puff->startColor2 = engine::colors::kWhite;
    puff->startSize = {0.12f, 0.3f};
    puff->startSpeed = {1.0f, 2.5f};
    puff->startLifetime = {0.3f, 0.6f};
    puff->gravityModifier = 0.2f;
    puff->maxParticles = 2 * count;
    return puff;
}

// The stand's camera films into a picture of the size it takes on the shop screen.
void AddCamera(const ShopData::PreviewCamera& data, engine::Transform& stand,
               engine::ui::RawImage& picture) {
    const glm::ivec2 pixels = data.pictureSize;
    auto texture = std::make_shared<engine::RenderTexture>(pixels.x, pixels.y);
    GameObject* lens = GameObject::Create("PreviewCamera", &stand);
    lens->transform().SetLocalPosition(data.position);
    auto* camera = lens->AddComponent<engine::Camera>();
    camera->fieldOfView = data.fieldOfView;
    camera->clearFlags = engine::CameraClear::SolidColor;
    camera->backgroundColor = engine::colors::kClear;
    camera->targetTexture = texture;
    engine::UiTextures::Show(picture, *texture);
    // The shop screen creates the picture fully transparent; white lets the film show in its own
    // colours.
    picture.SetColor(engine::colors::kWhite);
    if (auto* rect = picture.gameObject()->GetComponent<engine::ui::RectTransform>())
        rect->SetSizeDelta(glm::vec2(pixels));
}

void BuildStand(const ShopData& data, const GameSceneParts& parts, ShopSceneParts& shop) {
    ShopPreviewParts& preview = shop.preview;
    GameObject* stand = GameObject::Create("ShopPreview");
    stand->transform().SetPosition(kStandPlace);
    preview.stand = stand;
    GameObject* balls = GameObject::Create("Balls", &stand->transform());
    preview.balls = &balls->transform();
    // The template must carry a MeshRenderer, whose mesh and material the preview balls start
    // with.
    const auto* ball = parts.ballTemplate->GetComponent<engine::MeshRenderer>();
    for (int i = 0; i < kPreviewBalls; ++i) {
        GameObject* go = GameObject::Create("PreviewBall", preview.balls);
        // Centres the row on the stand: x is -1.1, 0 and 1.1.
        go->transform().SetLocalPosition({1.1f * static_cast<float>(i - 1), 0.0f, 0.0f});
        go->AddComponent<engine::MeshRenderer>(ball->mesh, ball->sharedMaterial());
    }
    GameObject* pilot = GameObject::Create("Pilots", &stand->transform());
    GameObject* place = GameObject::Create("Pilot", &pilot->transform());
    place->transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    preview.pilot = &place->transform();
    // The order counts: ShopTable.cpp hands on the pages as they stand here, and its catalogues
    // follow it too, balls at 0 and pilots at 1.
    preview.pages = {balls, pilot};
    preview.changeSkin = Puff(stand->transform(), engine::Color(1.0f, 0.9f, 0.4f, 1.0f), 16);
    preview.buyNew = Puff(stand->transform(), engine::Color(1.0f, 0.75f, 0.1f, 1.0f), 40);
    AddCamera(data.previewCamera, stand->transform(), *shop.layout.preview);
    stand->SetActive(false);
}

}  // namespace

void ShopBuilder::Build(const ShopData& data, GameSceneParts& parts) {
    ShopSceneParts& shop = parts.shop;
    engine::Transform* canvas = CanvasOf(parts);
    shop.menu = Screens::BuildMenuScreen(canvas);
    // There is no settings screen yet: a button that does nothing would only puzzle.
    shop.menu->OpenSettingsButton()->gameObject()->SetActive(false);
    shop.layout = Screens::BuildShopScreen(canvas, parts.templates);
    // Set on the template, before tabs are copied from it.
    shop.layout.panelTemplate->ItemsPerPage = data.itemsPerPage;
    shop.videoCoins = data.videoCoins;
    BuildStand(data, parts, shop);
}

}  // namespace Velkor
