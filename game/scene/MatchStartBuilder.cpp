#include "game/scene/MatchStartBuilder.h"

#include "game/assembly/EnemyMachineBuilder.h"
#include "game/assembly/PlaneComponent.h"
#include "game/scene/GameSceneParts.h"

namespace Velkor {

namespace {
std::vector<engine::GameObject*> Templates(const std::vector<EnemyMachineDefinition>& machines,
                                           const GameSceneParts& parts) {
    std::vector<engine::GameObject*> templates;
    for (const EnemyMachineDefinition& machine : machines) {
        PlaneComponent* plane =
            EnemyMachineBuilder::Build(machine, *parts.ballTemplate, 1, parts.templates);
        templates.push_back(plane->gameObject());
    }
    return templates;
}

engine::Transform* Point(const char* name, glm::vec2 at) {
    engine::GameObject* point = engine::GameObject::Create(name);
    point->transform().SetPosition(glm::vec3(at, 0.0f));
    return &point->transform();
}
}  // namespace

void MatchStartBuilder::Build(const MatchStartData& data, GameSceneParts& parts) {
    MatchStartSceneParts& built = parts.matchStart;
    built.enemieTemplates = Templates(data.enemiePrefabs, parts);
    built.smallEnemiesTemplates = Templates(data.smallEnemiesPrefabs, parts);
    built.spawnEnemiePoint = Point("SpawnEnemiePoint", data.spawnEnemiePoint);
    for (glm::vec2 at : data.smallEnemiesPoints)
        built.smallEnemiesPoints.push_back(Point("SmallEnemiePoint", at));
    built.countOfSpawningEnemies = data.countOfSpawningEnemies;
}

}  // namespace Velkor
