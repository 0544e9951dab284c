#include "game/scene/KeysBuilder.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/SpriteFactory.h"
#include "game/rewards/KeyComponent.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/SolidObjects.h"
#include "game/scene/UiKit.h"

namespace Velkor {

namespace {

using engine::GameObject;
using glm::vec3;

constexpr engine::Color kHole{0.45f, 0.3f, 0.06f, 1.0f};
constexpr float kSlotSize = 96.0f;  // canvas units
constexpr float kSlotGap = 16.0f;
constexpr float kCounterTop = -250.0f;  // below the level's title
constexpr float kCounterInX = 30.0f;    // its left edge once slid in
constexpr float kSlideSeconds = 0.35f;

// A bow with a hole, a shaft and two teeth, one unit tall, facing the camera (which looks
// along +z).
void BuildModel(GameObject& picture, engine::Color color) {
    engine::Transform& root = picture.transform();
    using SolidObjects::Part;
    const vec3 faceCamera{90.0f, 0.0f, 0.0f};
    Part("Bow", root, engine::Mesh::CreateCylinder(), color, {-0.45f, 0, 0}, {0.8f, 0.14f, 0.8f},
         faceCamera);
    Part("Hole", root, engine::Mesh::CreateCylinder(), kHole, {-0.45f, 0, -0.08f},
         {0.36f, 0.08f, 0.36f}, faceCamera);
    Part("Shaft", root, engine::Mesh::CreateBox(), color, {0.35f, 0, 0}, {1.0f, 0.18f, 0.16f});
    Part("Tooth", root, engine::Mesh::CreateBox(), color, {0.62f, -0.19f, 0},
         {0.12f, 0.22f, 0.16f});
    Part("Tooth", root, engine::Mesh::CreateBox(), color, {0.8f, -0.16f, 0}, {0.12f, 0.16f, 0.16f});
}

engine::ParticleSystem* Effect(const char* name, GameObject& key, const ParticleLayer& layer) {
    GameObject* host = GameObject::Create(name, &key.transform());
    host->transform().SetLocalPosition(layer.position);
    host->transform().SetLocalEulerAngles(layer.rotation);
    auto* system = host->AddComponent<engine::ParticleSystem>();
    layer.ApplyTo(*system);
    return system;
}

GameObject* BuildKeyTemplate(const KeysData& data, engine::Transform& templates) {
    GameObject* key = GameObject::Create("Key", &templates);
    GameObject* picture = GameObject::Create("Picture", &key->transform());
    picture->transform().SetLocalScale(vec3(data.size));
    picture->transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    BuildModel(*picture, data.color);
    auto* component = key->AddComponent<KeyComponent>();
    component->spriteRenderer = picture;
    component->glowVFX = Effect("Glow", *key, data.glow);
    component->activateVFX = Effect("Burst", *key, data.burst);
    return key;
}

void BuildCounter(const KeysData& data, engine::Transform* canvas, KeysSceneParts& keys) {
    if (!canvas) return;
    using namespace Screens;
    const float width = static_cast<float>(data.slots) * (kSlotSize + kSlotGap) + kSlotGap;
    const float outX = -width - 40.0f;
    RectTransform* panel = Panel("KeyCounter", canvas, kTopLeft, kTopLeft, {outX, kCounterTop},
                                 {width, kSlotSize + 2 * kSlotGap}, P::kPill);
    // A display only: a finger on it still draws or steers.
    panel->gameObject()->GetComponent<Image>()->SetRaycastTarget(false);
    // The panel's holder is what slides; its face is stretched over it.
    RectTransform* holder =
        panel->transform().Parent()->gameObject()->GetComponent<RectTransform>();
    keys.counter = holder->gameObject();
    keys.hasKey = SpriteFactory::MakeIcon(SpriteFactory::Icon::Key, 96);
    keys.noKey = SpriteFactory::Ring(96, 10);
    for (int i = 0; i < data.slots; ++i) {
        const float x = kSlotGap + static_cast<float>(i) * (kSlotSize + kSlotGap);
        RectTransform* slot =
            Place("KeySlot", T(panel), kLeft, kLeft, {x, 0.0f}, {kSlotSize, kSlotSize});
        keys.slots.push_back(AddImage(slot, keys.noKey, P::kGold));
    }
    keys.counterAnimator =
        AddSlideInOut(holder, {outX, kCounterTop}, {kCounterInX, kCounterTop}, kSlideSeconds);
}

}  // namespace

void KeysBuilder::Build(const KeysData& data, GameSceneParts& parts) {
    KeysSceneParts& keys = parts.keys;
    keys.data = &data;
    keys.keyTemplate = BuildKeyTemplate(data, *parts.templates);
    BuildCounter(data, Screens::CanvasOf(parts.drawing.screen), keys);
}

}  // namespace Velkor
