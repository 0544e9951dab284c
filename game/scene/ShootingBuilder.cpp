/*
 * Prepares what a fight shoots and breaks: a bullet template and a fragments template under the
 * scene's templates holder, lit materials for both sides, and grounds that hit pilots. Build works
 * on parts made earlier: it reads the ball template's layer, the grounds of the match start and
 * the hit boxes already under the templates holder. Layers arrive from the data as indices;
 * objects take them as they are, while the components' masks are made by shifting 1 by them.
 */
#include "game/scene/ShootingBuilder.h"

#include <glm/gtc/constants.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "game/battle/BulletComponent.h"
#include "game/battle/GroundComponent.h"
#include "game/machine/HitBoxComponent.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/SolidObjects.h"

namespace Velkor {

namespace {

constexpr float kFragmentMass = 0.1f;
constexpr float kFragmentSpread = 0.15f;  // fragments start on a ring of this radius

engine::GameObject* BulletTemplate(const ShootingData::Bullets& data,
                                   engine::Transform& templates) {
    engine::GameObject* root = engine::GameObject::Create("Bullet", &templates);
    root->SetLayer(data.layer);
    auto* collider = root->AddComponent<engine::SphereCollider>(data.radius);
    collider->SetIsTrigger(true);
    auto* bullet = root->AddComponent<BulletComponent>();
    bullet->collider = collider;
    // The scale is the diameter, 0.4 for a radius of 0.2, which fits the collider given a sphere
    // mesh one unit across.
    bullet->meshRenderer =
        SolidObjects::Part("Body", root->transform(), engine::Mesh::CreateSphere(),
                           data.playerColor, glm::vec3(0.0f), glm::vec3(2.0f * data.radius));
    auto* trail = root->AddComponent<engine::TrailRenderer>();
    // Narrower than the ball's two radii, so the trail starts within its outline.
    trail->startWidth = 1.6f * data.radius;
    trail->startColor = data.playerColor;
    trail->endColor = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    bullet->trailRenderer = trail;
    bullet->minSpeed = data.minSpeed;
    bullet->maxSpeed = data.maxSpeed;
    bullet->setActivateFalseTime = data.hideAfterHit;
    bullet->startTrailRenderTime = data.trailTime;
    // A mask, not an index: layer 8 becomes 256. The matching `ballLayer` mask is left to Build,
    // which knows the ball template.
    bullet->hitBoxLayer = 1 << data.hitBoxLayer;
    return root;
}

engine::GameObject* FragmentsTemplate(const ShootingData::Fragments& data,
                                      engine::Transform& templates) {
    engine::GameObject* root = engine::GameObject::Create("BrokenBall", &templates);
    for (int i = 0; i < data.pieces; ++i) {
        // Spaces the pieces evenly round the ring: with 8 pieces, piece 2 is at 90 degrees and so
        // starts at (0, 0.15, 0).
        const float angle =
            glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(data.pieces);
        const glm::vec3 at = kFragmentSpread * glm::vec3(std::cos(angle), std::sin(angle), 0.0f);
        engine::MeshRenderer* piece =
            SolidObjects::Part("Fragment", root->transform(), engine::Mesh::CreateBox(),
                               data.playerColor, at, glm::vec3(data.pieceSize), {0, 0, 45.0f});
        // Each piece has a collider and a Rigidbody of its own and the root has neither, so the
        // pieces can fly apart.
        engine::GameObject* go = piece->gameObject();
        go->SetLayer(data.layer);
        go->AddComponent<engine::SphereCollider>(0.5f);
        go->AddComponent<engine::Rigidbody>()->SetMass(kFragmentMass);
    }
    return root;
}

// The fight's grounds: a pilot touching one is hit, and the top of the first is the height the
// machines are kept above.
engine::Transform* MarkGrounds(const std::vector<engine::GameObject*>& grounds, int layer) {
    // Stays null when `grounds` is empty.
    engine::Transform* top = nullptr;
    for (engine::GameObject* ground : grounds) {
        ground->SetLayer(layer);
        ground->AddComponent<GroundComponent>();
        // A ground that is only seen gets its solid slab here, the size of what is seen.
        if (!ground->GetComponent<engine::Collider>()) ground->AddComponent<engine::BoxCollider>();
        // Only the first ground gets a GroundPoint; later ones still receive the layer, component
        // and collider above.
        if (top) continue;
        top = &engine::GameObject::Create("GroundPoint", &ground->transform())->transform();
        const engine::Transform& slab = ground->transform();
        // Half the slab's world height above its centre: a centre at y = -1 with a scale of 2 puts
        // the point at y = 0. This counts on an unrotated slab whose mesh is one unit tall.
        top->SetPosition(slab.Position() + glm::vec3(0.0f, 0.5f * slab.LossyScale().y, 0.0f));
    }
    return top;
}

}  // namespace

void ShootingBuilder::Build(const ShootingData& data, GameSceneParts& parts) {
    ShootingSceneParts& built = parts.shooting;
    built.data = &data;
    // Without a ball template this is layer 0, and both the bullets' ball mask and the ignored
    // pair below then use that layer.
    const int ballLayer = parts.ballTemplate ? parts.ballTemplate->Layer() : 0;
    built.bulletTemplate = BulletTemplate(data.bullets, *parts.templates);
    built.bulletTemplate->GetComponent<BulletComponent>()->ballLayer = 1 << ballLayer;
    built.fragmentsTemplate = FragmentsTemplate(data.fragments, *parts.templates);
    built.playerBullets = SolidObjects::Lit(data.bullets.playerColor);
    built.enemyBullets = SolidObjects::Lit(data.bullets.enemyColor);
    built.playerFragments = SolidObjects::Lit(data.fragments.playerColor);
    built.enemyFragments = SolidObjects::Lit(data.fragments.enemyColor);
    // Fragments fly through the hulls and one another; they only land on the ground.
    engine::Physics::IgnoreLayerCollision(data.fragments.layer, ballLayer);
    engine::Physics::IgnoreLayerCollision(data.fragments.layer, data.fragments.layer);
    built.groundPoint = MarkGrounds(parts.matchStart.grounds, data.outcome.groundLayer);
    // Every pilot made from a template feels the ground.
    for (auto* hitBox :
         parts.templates->gameObject()->GetComponentsInChildren<HitBoxComponent>(true))
        hitBox->groundLayer = 1 << data.outcome.groundLayer;
}

}  // namespace Velkor
