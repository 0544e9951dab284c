/*
 * Creates the objects a match starts from: a template for each enemy machine, the points where
 * enemies appear, and one environment with a ground and the decor of each look. Everything is
 * recorded in parts.matchStart for later use. The machines are put together from the ball
 * template, the pilot model and the stands already held in parts, so those and the template holder
 * must be set before Build runs. The lists per look are filled in a single loop, so one index
 * means the same look in all of them.
 */
#include "game/scene/MatchStartBuilder.h"

#include "engine/render/MeshRenderer.h"
#include "game/assembly/EnemyMachineBuilder.h"
#include "game/machine/PlaneComponent.h"
#include "game/scene/EnvironmentDecorBuilder.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/SolidObjects.h"

namespace Velkor {

namespace {
// The player's stand of the kind that carries component T, if the scene has one.
template <class T>
const engine::GameObject* StandWith(const GameSceneParts& parts) {
    for (const SpawningObject& object : parts.assembly.spawningObjects) {
        // An entry may hold no object, so the pointer is tested first. With several matching
        // stands the first in the list is taken.
        if (object.spawningObject && object.spawningObject->GetComponent<T>())
            return object.spawningObject.get();
    }
    return nullptr;
}

// Enemies are made of what the player's machine is made of.
EnemyMachineBuilder::Parts MachineParts(const GameSceneParts& parts) {
    // The values go by position, with the map of stands left empty for the loop below to fill.
    EnemyMachineBuilder::Parts machine{parts.ballTemplate,
                                       StandWith<CharacterComponent>(parts),
                                       parts.assembly.enemiePilotModel,
                                       {}};
    for (const SpawningObject& object : parts.assembly.spawningObjects) {
        const auto* detail = object.spawningObject
                                 ? object.spawningObject->GetComponent<DetailComponent>()
                                 : nullptr;
        // Stands are keyed by the kind of their detail; objects without a DetailComponent are left
        // out.
        if (detail)
            machine.stands.emplace(std::string(detail->Kind()), object.spawningObject.get());
    }
    return machine;
}

// Templates come out in the order of the definitions. The level catalogue is numbered from the
// same lists, so skipping or sorting a machine here would make level plans pick the wrong one.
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

// Every decor entry of a look, each laid from a seed of its own so that editing one look
// leaves the others where they were.
std::vector<engine::Ref<engine::GameObject>> Decor(const MatchStartData& data, size_t look,
                                                   engine::Transform* parent,
                                                   engine::Transform* ground) {
    // The second value is the height of the ground's top face: a centre at y -2 with a height of 4
    // puts it at 0.
    const EnvironmentDecorBuilder::Place place{
        data.groundCentre, data.groundCentre.y + 0.5f * data.groundSize.y, parent, ground};
    std::vector<engine::Ref<engine::GameObject>> decor;
    const std::vector<MatchStartData::Decor>& entries = data.variants[look].decor;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Entries of look 0 get seeds from 1, those of look 1 from 1001. They stay distinct while
        // a look has at most 1000 entries, and the reader allows 16.
        for (auto& piece : EnvironmentDecorBuilder::Build(entries[i], place, 1000 * look + i + 1))
            decor.push_back(std::move(piece));
    }
    return decor;
}

void BuildLooks(const MatchStartData& data, MatchStartSceneParts& built) {
    engine::Transform* holder = &engine::GameObject::Create("Environment")->transform();
    // All looks share this one ground and differ on it only by material, so its first colour is
    // just a start value.
    engine::GameObject* ground = Solid("Ground", engine::Mesh::CreateBox(), data.groundCentre,
                                       data.groundSize, engine::Color(1.0f), holder);
    // The fight's ground: the shooting builder makes it solid and marks it as what pilots touch.
    built.grounds = {ground};
    ChangingMaterialsData groundLooks;
    groundLooks.objectsToChange = {ground};
    for (size_t i = 0; i < data.variants.size(); ++i) {
        const MatchStartData::Variant& look = data.variants[i];
        groundLooks.materials.push_back(SolidObjects::Lit(look.groundColor));
        // A look without decor still adds an empty entry; otherwise the later looks would be
        // paired with the wrong sky and fog.
        built.switchingObjects.push_back({Decor(data, i, holder, &ground->transform())});
        built.skyBoxes.push_back({look.skyTop, look.skyHorizon, look.skyBottom});
        built.fogColor.push_back(look.fogColor);
        built.fogDensity.push_back(look.fogDensity);
    }
    // The braces copy groundLooks, so this must wait until the loop has added each look's
    // material.
    built.changingMaterialsDatas = {groundLooks};
    built.useLoadingHere = data.useLoadingHere;
    built.loadingMaterialIndex = data.loadingMaterialIndex;
}

// Spawn points are given in two dimensions and placed at depth zero.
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
    // Points are appended, as are the looks in BuildLooks, so Build expects a matchStart that has
    // not been filled before.
    for (glm::vec2 at : data.smallEnemiesPoints)
        built.smallEnemiesPoints.push_back(Point("SmallEnemiePoint", at));
    BuildLooks(data, built);
}

}  // namespace Velkor
