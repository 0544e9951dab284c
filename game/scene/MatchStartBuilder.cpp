#include "game/scene/MatchStartBuilder.h"

#include "engine/render/MeshRenderer.h"
#include "game/assembly/EnemyMachineBuilder.h"
#include "game/machine/PlaneComponent.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/SolidObjects.h"

namespace Velkor {

namespace {
// The player's stand of the kind that carries component T, if the scene has one.
template <class T>
const engine::GameObject* StandWith(const GameSceneParts& parts) {
    for (const SpawningObject& object : parts.assembly.spawningObjects) {
        if (object.spawningObject && object.spawningObject->GetComponent<T>())
            return object.spawningObject.get();
    }
    return nullptr;
}

// Enemies are made of what the player's machine is made of.
EnemyMachineBuilder::Parts MachineParts(const GameSceneParts& parts) {
    EnemyMachineBuilder::Parts machine{parts.ballTemplate,
                                       StandWith<CharacterComponent>(parts),
                                       parts.assembly.enemiePilotModel,
                                       {}};
    for (const SpawningObject& object : parts.assembly.spawningObjects) {
        const auto* detail = object.spawningObject
                                 ? object.spawningObject->GetComponent<DetailComponent>()
                                 : nullptr;
        if (detail)
            machine.stands.emplace(std::string(detail->Kind()), object.spawningObject.get());
    }
    return machine;
}

std::vector<engine::GameObject*> Templates(const std::vector<EnemyMachineDefinition>& machines,
                                           const GameSceneParts& parts) {
    std::vector<engine::GameObject*> templates;
    for (const EnemyMachineDefinition& machine : machines) {
        PlaneComponent* plane =
            EnemyMachineBuilder::Build(machine, MachineParts(parts), 1, parts.templates);
        templates.push_back(plane->gameObject());
    }
    return templates;
}

engine::GameObject* Solid(const char* name, std::shared_ptr<engine::Mesh> mesh, glm::vec3 at,
                          glm::vec3 size, engine::Color color, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform().SetPosition(at);
    go->transform().SetLocalScale(size);
    go->AddComponent<engine::MeshRenderer>(std::move(mesh), SolidObjects::Lit(color));
    return go;
}

// Clouds drift high behind the fight; hills stand on the far ground.
std::vector<engine::Ref<engine::GameObject>> Decor(const MatchStartData::Variant& look,
                                                   glm::vec3 ground, engine::Transform* parent) {
    std::vector<engine::Ref<engine::GameObject>> decor;
    const bool clouds = look.decor == MatchStartData::Decor::Clouds;
    for (int i = 0; i < 6; ++i) {
        const float x = ground.x - 24.0f + 10.0f * static_cast<float>(i);
        const glm::vec3 at = clouds ? glm::vec3(x, 9.0f + 2.5f * static_cast<float>(i % 3), 18.0f)
                                    : glm::vec3(x, ground.y, 22.0f);
        const glm::vec3 size = clouds ? glm::vec3(6.0f, 1.8f, 2.0f) : glm::vec3(14.0f, 8.0f, 6.0f);
        decor.emplace_back(Solid(clouds ? "Cloud" : "Hill", engine::Mesh::CreateSphere(), at, size,
                                 look.decorColor, parent));
    }
    return decor;
}

void BuildLooks(const MatchStartData& data, MatchStartSceneParts& built) {
    engine::Transform* holder = &engine::GameObject::Create("Environment")->transform();
    engine::GameObject* ground = Solid("Ground", engine::Mesh::CreateBox(), data.groundCentre,
                                       data.groundSize, engine::Color(1.0f), holder);
    // The fight's ground: the shooting builder makes it solid and marks it as what pilots touch.
    built.grounds = {ground};
    ChangingMaterialsData groundLooks;
    groundLooks.objectsToChange = {ground};
    for (const MatchStartData::Variant& look : data.variants) {
        groundLooks.materials.push_back(SolidObjects::Lit(look.groundColor));
        built.switchingObjects.push_back({Decor(look, data.groundCentre, holder)});
        built.skyBoxes.push_back({look.skyTop, look.skyHorizon, look.skyBottom});
        built.fogColor.push_back(look.fogColor);
        built.fogDensity.push_back(look.fogDensity);
    }
    built.changingMaterialsDatas = {groundLooks};
    built.useLoadingHere = data.useLoadingHere;
    built.loadingMaterialIndex = data.loadingMaterialIndex;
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
    BuildLooks(data, built);
}

}  // namespace Velkor
