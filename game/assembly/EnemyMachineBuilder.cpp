#include "game/assembly/EnemyMachineBuilder.h"

#include "engine/core/Api.h"
#include "game/assembly/BallComponent.h"
#include "game/assembly/PlaneComponent.h"
#include "game/assembly/SpawningPointsComponent.h"

namespace Velkor {

namespace {
engine::Transform* Point(const char* name, engine::Transform& root, glm::vec3 at) {
    engine::GameObject* point = engine::GameObject::Create(name, &root);
    point->transform().SetLocalPosition(at);
    return &point->transform();
}
}  // namespace

PlaneComponent* EnemyMachineBuilder::Build(const EnemyMachineDefinition& enemy,
                                           const engine::GameObject& ballTemplate, int planeIndex,
                                           engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(enemy.name, parent);
    root->transform().SetPosition(glm::vec3(enemy.position, 0.0f));
    auto* plane = root->AddComponent<PlaneComponent>();
    plane->planeIndex = planeIndex;
    const float ballSize = ballTemplate.transform().LocalScale().x;
    const auto local = [ballSize](glm::vec2 at) { return glm::vec3(at * ballSize, 0.0f); };
    for (const glm::vec2 at : enemy.balls) {
        engine::GameObject* ball = engine::Instantiate(ballTemplate, &root->transform());
        ball->transform().SetLocalPosition(local(at));
        ball->SetActive(true);
        auto* component = ball->GetComponent<BallComponent>();
        if (!component) continue;
        component->SetPlaneIndex(planeIndex);
        component->SwitchOffGravity();
        plane->ballsComponents.emplace_back(component);
    }
    auto* points = root->AddComponent<SpawningPointsComponent>();
    for (const glm::vec2 at : enemy.gunPoints)
        points->spawnGunPoints.emplace_back(Point("GunPoint", root->transform(), local(at)));
    for (const glm::vec2 at : enemy.chainsawPoints)
        points->spawnChanisawPoints.emplace_back(
            Point("ChainsawPoint", root->transform(), local(at)));
    return plane;
}

}  // namespace Velkor
