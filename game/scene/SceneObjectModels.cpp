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
    auto* animator = model.AddComponent<engine::Animator>();
    animator->AddState("Idle");
    animator->AddState("Hit", engine::AnimationClip());
    animator->AddTransition(engine::Animator::kAnyState, "Hit").triggers.push_back("Collision");
    animator->AddTransition("Hit", "Idle").atClipEnd = true;
}

}  // namespace

engine::GameObject* SceneObjectModels::Pilot(engine::Transform& parent, Side look) {
    const engine::Color suit = look == Side::Player ? kSuit : kEnemieSuit;
    const engine::Color helmet = look == Side::Player ? kHelmet : kEnemieHelmet;
    engine::GameObject* model = engine::GameObject::Create("PilotModel", &parent);
    engine::Transform& root = model->transform();
    root.SetLocalScale(vec3(1.25f));
    // The camera looks along +z: the face is on the -z side.
    engine::GameObject* body = engine::GameObject::Create("Body", &root);
    body->transform().SetLocalPosition({0, -0.3f, 0});
    body->transform().SetLocalScale({0.6f, 0.42f, 0.5f});
    body->AddComponent<engine::SkinnedMeshRenderer>(engine::Mesh::CreateCapsule(),
                                                    SolidObjects::Lit(suit));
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
    Part("Visor", root, engine::Mesh::CreateBox(), kVisor, {0, 0.38f, -0.25f},
         {0.4f, 0.13f, 0.06f});
    Part("Badge", root, engine::Mesh::CreateSphere(), helmet, {0, -0.24f, -0.26f}, vec3(0.14f));
    AddHitAnimator(*model);
    auto* storage = model->AddComponent<CollidersStorage>();
    storage->colliders = {bodyCollider, headCollider};
    return model;
}

engine::GameObject* SceneObjectModels::Foot(engine::Transform& parent, float toe) {
    engine::GameObject* model = engine::GameObject::Create("FootModel", &parent);
    engine::Transform& root = model->transform();
    root.SetLocalScale(vec3(SceneObjectModels::kFootScale));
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
