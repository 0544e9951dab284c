/*
 * Assembles pilot and foot models from coloured primitive meshes placed under one scaled root
 * object, so that the whole figure can be resized by that root's scale. The side-based Pilot only
 * picks colours and passes them to the skin-based one, which builds the parts, adds the helmet's
 * ornament, then the animator and the list of colliders. Nothing is stored here: each call makes
 * new objects under the given parent and returns the root.
 */
#include "game/scene/SceneObjectModels.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/assembly/CollidersStorage.h"
#include "game/scene/SolidObjects.h"

namespace Velkor {

namespace {

using glm::vec3;
using SolidObjects::Part;

constexpr engine::Color kSuit{0.16f, 0.42f, 0.86f, 1.0f};
constexpr engine::Color kEnemieSuit{0.86f, 0.22f, 0.20f, 1.0f};
constexpr engine::Color kEnemieHelmet{0.20f, 0.20f, 0.24f, 1.0f};
constexpr engine::Color kSkin{1.0f, 0.80f, 0.62f, 1.0f};
constexpr engine::Color kHelmet{0.92f, 0.20f, 0.18f, 1.0f};
constexpr engine::Color kVisor{0.10f, 0.12f, 0.18f, 1.0f};
constexpr engine::Color kBoot{0.42f, 0.26f, 0.14f, 1.0f};
constexpr engine::Color kSole{0.16f, 0.12f, 0.10f, 1.0f};
constexpr engine::Color kLeg{0.55f, 0.58f, 0.64f, 1.0f};

// Idle until hit; the hit plays and goes back to idle.
void AddHitAnimator(engine::GameObject& model) {
    // Two states are enough: the Collision trigger leads from any state to Hit, and the end of
    // Hit's clip, a default-made one here, leads back to Idle with no trigger.
    auto* animator = model.AddComponent<engine::Animator>();
    animator->AddState("Idle");
    animator->AddState("Hit", engine::AnimationClip());
    animator->AddTransition(engine::Animator::kAnyState, "Hit").triggers.push_back("Collision");
    animator->AddTransition("Hit", "Idle").atClipEnd = true;
}

// What a helmet style adds on top of the helmet, in the trim colour.
void HelmetOrnament(engine::Transform& root, const PilotSkinModel& look) {
    using S = EHelmetStyle;
    const engine::Color trim = look.trim;
    // No default case: a style not listed gets no ornament, just like Dome.
    switch (look.style) {
        case S::Dome: break;
        case S::Crest:
            // A fin from the brow over the crown.
            Part("Crest", root, engine::Mesh::CreateCapsule(), trim, {0, 0.74f, 0.04f},
                 {0.13f, 0.2f, 0.5f}, {90.0f, 0, 0});
            break;
        case S::Antenna:
            Part("Antenna", root, engine::Mesh::CreateCylinder(), trim, {0.12f, 0.8f, 0},
                 {0.035f, 0.14f, 0.035f}, {0, 0, -12.0f});
            Part("AntennaTip", root, engine::Mesh::CreateSphere(), trim, {0.15f, 0.96f, 0},
                 vec3(0.12f));
            break;
        case S::Horns:
            // The sign mirrors both place and tilt: side -1 gives x -0.26 with +30 degrees, side
            // +1 gives x 0.26 with -30.
            for (const float side : {-1.0f, 1.0f}) {
                Part("Horn", root, engine::Mesh::CreateCapsule(), trim, {0.26f * side, 0.74f, 0},
                     {0.09f, 0.12f, 0.09f}, {0, 0, -30.0f * side});
            }
            break;
        case S::Crown:
            Part("CrownBand", root, engine::Mesh::CreateCylinder(), trim, {0, 0.7f, 0.03f},
                 {0.44f, 0.05f, 0.44f});
            // The middle point stands at 0.84, the outer two at 0.8. The exact comparison holds
            // because x is taken straight from the literals.
            for (const float x : {-0.16f, 0.0f, 0.16f}) {
                Part("CrownPoint", root, engine::Mesh::CreateSphere(), trim,
                     {x, 0.8f + (x == 0.0f ? 0.04f : 0.0f), -0.08f}, vec3(0.1f));
            }
            break;
    }
}

}  // namespace

engine::GameObject* SceneObjectModels::Pilot(engine::Transform& parent, Side side) {
    PilotSkinModel look;
    look.suit = side == Side::Player ? kSuit : kEnemieSuit;
    // Helmet and trim share one colour here; the style keeps the default of PilotSkinModel.
    look.helmet = look.trim = side == Side::Player ? kHelmet : kEnemieHelmet;
    look.visor = kVisor;
    return Pilot(parent, look);
}

engine::GameObject* SceneObjectModels::Pilot(engine::Transform& parent,
                                             const PilotSkinModel& look) {
    const engine::Color suit = look.suit;
    const engine::Color helmet = look.helmet;
    engine::GameObject* model = engine::GameObject::Create("PilotModel", &parent);
    engine::Transform& root = model->transform();
    // Part positions below are in units before this scale: the head at y 0.36 ends up 0.36 * 1.25
    // = 0.45 above the model's origin, in the parent's units.
    root.SetLocalScale(vec3(1.25f));
    // The camera looks along +z: the face is on the -z side.
    engine::GameObject* body = engine::GameObject::Create("Body", &root);
    body->transform().SetLocalPosition({0, -0.3f, 0});
    body->transform().SetLocalScale({0.6f, 0.42f, 0.5f});
    body->AddComponent<engine::SkinnedMeshRenderer>(engine::Mesh::CreateCapsule(),
                                                    SolidObjects::Lit(suit));
    // The collider sits on the body's own object, so it follows the body's position and scale; the
    // pointer is kept for the storage below.
    auto* bodyCollider = body->AddComponent<engine::CapsuleCollider>();
    for (const float side : {-1.0f, 1.0f}) {
        Part("Arm", root, engine::Mesh::CreateCapsule(), suit, {0.34f * side, -0.3f, 0},
             {0.16f, 0.2f, 0.16f}, {0, 0, 25.0f * side});
    }
    engine::MeshRenderer* head =
        Part("Head", root, engine::Mesh::CreateSphere(), kSkin, {0, 0.36f, 0}, vec3(0.54f));
    auto* headCollider = head->gameObject()->AddComponent<engine::SphereCollider>();
    Part("Helmet", root, engine::Mesh::CreateSphere(), helmet, {0, 0.5f, 0.03f},
         {0.6f, 0.42f, 0.58f});
    Part("Visor", root, engine::Mesh::CreateBox(), look.visor, {0, 0.38f, -0.25f},
         {0.4f, 0.13f, 0.06f});
    Part("Badge", root, engine::Mesh::CreateSphere(), look.trim, {0, -0.24f, -0.26f}, vec3(0.14f));
    HelmetOrnament(root, look);
    AddHitAnimator(*model);
    auto* storage = model->AddComponent<CollidersStorage>();
    // A collider added to another part has to be listed here too, or CollidersStorage will not
    // hold it.
    storage->colliders = {bodyCollider, headCollider};
    return model;
}

engine::GameObject* SceneObjectModels::Foot(engine::Transform& parent, float toe) {
    engine::GameObject* model = engine::GameObject::Create("FootModel", &parent);
    engine::Transform& root = model->transform();
    root.SetLocalScale(vec3(SceneObjectModels::kFootScale));
    // The leg stays centred while the other parts shift along x by toe, the Toe part furthest: toe
    // -1 puts it at -0.3, toe +1 at 0.3. Times the root's 1.4 that is 0.42.
    Part("Leg", root, engine::Mesh::CreateCylinder(), kLeg, {0, 0.22f, 0}, {0.24f, 0.3f, 0.24f});
    Part("Boot", root, engine::Mesh::CreateBox(), kBoot, {0.06f * toe, -0.12f, 0},
         {0.5f, 0.36f, 0.44f});
    Part("Toe", root, engine::Mesh::CreateSphere(), kBoot, {0.3f * toe, -0.2f, 0},
         {0.34f, 0.28f, 0.42f});
    Part("Sole", root, engine::Mesh::CreateBox(), kSole, {0.12f * toe, -0.36f, 0},
         {0.78f, 0.1f, 0.46f});
    return model;
}

}  // namespace Velkor
