/*
 * Builds the key that levels copy, from simple meshes and two particle effects, and gathers it
 * with the HUD's key counter in the scene parts for the key systems. Build reads the templates
 * node and the HUD from those parts, so both must be filled in first. It keeps a pointer to the
 * key's data, which has to outlive its users.
 */
#include "game/scene/KeysBuilder.h"

#include "engine/render/ParticleSystem.h"
#include "game/rewards/KeyComponent.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/SolidObjects.h"

namespace Velkor {

namespace {

using engine::GameObject;
using glm::vec3;

constexpr engine::Color kHole{0.45f, 0.3f, 0.06f, 1.0f};

// A bow with a hole, a shaft and two teeth, one unit tall, facing the camera (which looks
// along +z).
void BuildModel(GameObject& picture, engine::Color color) {
    engine::Transform& root = picture.transform();
    using SolidObjects::Part;
    // Turns the cylinder's axis from y to z, so its round face looks at the camera and its y scale
    // becomes the thickness.
    const vec3 faceCamera{90.0f, 0.0f, 0.0f};
    Part("Bow", root, engine::Mesh::CreateCylinder(), color, {-0.45f, 0, 0}, {0.8f, 0.14f, 0.8f},
         faceCamera);
    // Nothing is cut out: the hole is a smaller, darker disc, set 0.08 nearer to the camera so
    // that it shows in front of the bow.
    Part("Hole", root, engine::Mesh::CreateCylinder(), kHole, {-0.45f, 0, -0.08f},
         {0.36f, 0.08f, 0.36f}, faceCamera);
    Part("Shaft", root, engine::Mesh::CreateBox(), color, {0.35f, 0, 0}, {1.0f, 0.18f, 0.16f});
    Part("Tooth", root, engine::Mesh::CreateBox(), color, {0.62f, -0.19f, 0},
         {0.12f, 0.22f, 0.16f});
    Part("Tooth", root, engine::Mesh::CreateBox(), color, {0.8f, -0.16f, 0}, {0.12f, 0.16f, 0.16f});
}

// The effect hangs from the key itself, so the layer's position and rotation are relative to the
// key.
engine::ParticleSystem* Effect(const char* name, GameObject& key, const ParticleLayer& layer) {
    GameObject* host = GameObject::Create(name, &key.transform());
    host->transform().SetLocalPosition(layer.position);
    host->transform().SetLocalEulerAngles(layer.rotation);
    auto* system = host->AddComponent<engine::ParticleSystem>();
    layer.ApplyTo(*system);
    return system;
}

// The model has a child object of its own, so the size from the data and the tilt of 30 degrees
// apply to it alone and leave the effects unscaled.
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

}  // namespace

void KeysBuilder::Build(const KeysData& data, GameSceneParts& parts) {
    KeysSceneParts& keys = parts.keys;
    keys.data = &data;
    keys.keyTemplate = BuildKeyTemplate(data, *parts.templates);
    const Screens::Hud& hud = parts.hud;
    // Without a key counter in the HUD this stays null, so users must check it.
    keys.counter = hud.keys ? hud.keys->gameObject() : nullptr;
    keys.counterAnimator = hud.keySlide;
    // Copies the list of pointers; the images are still the HUD's own.
    keys.slots = hud.keySlots;
    keys.hasKey = hud.hasKey;
    keys.noKey = hud.noKey;
}

}  // namespace Velkor
