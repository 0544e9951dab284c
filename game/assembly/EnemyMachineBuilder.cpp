#include "game/assembly/EnemyMachineBuilder.h"

#include "engine/core/Api.h"
#include "game/assembly/SpawningPointsComponent.h"
#include "game/machine/BallComponent.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {
engine::Transform* Point(const std::string& name, engine::Transform& root, glm::vec3 at) {
    engine::GameObject* point = engine::GameObject::Create(name, &root);
    point->transform().SetLocalPosition(at);
    return &point->transform();
}

// A copy of a stand as a part of the machine at `at`. Its zone is the box of half-size `reach`
// (in ball sizes) round its own centre: the designer puts a part on or beside the balls it holds,
// and the start button welds it to them.
SpawningObjectComponent* Part(const engine::GameObject& stand, engine::Transform& root,
                              glm::vec3 at, float ballSize, glm::vec2 reach) {
    engine::GameObject* copy = engine::Instantiate(stand, &root);
    copy->SetName(stand.Name());
    copy->transform().SetLocalPosition(at);
    auto* object = copy->GetComponent<SpawningObjectComponent>();
    if (!object) return nullptr;
    for (const auto& point : object->pointToCheckConnections) {
        if (point) engine::DestroyImmediate(point->gameObject());
    }
    object->pointToCheckConnections = {Point("CheckPoint", copy->transform(), glm::vec3(0.0f))};
    object->zoneToCheckConnections = {glm::vec3(reach * ballSize, 1.0f)};
    return object;
}

void AddPilot(PlaneComponent& plane, const EnemyMachineBuilder::Parts& parts, glm::vec3 at,
              float ballSize) {
    // The pilot stands tall: its zone reaches from its middle down past its feet.
    SpawningObjectComponent* object =
        Part(*parts.pilot, plane.transform(), at, ballSize, {1.1f, 2.4f});
    if (!object) return;
    plane.spawningObjectComponents.emplace_back(object);
    auto* pilot = object->GetComponent<CharacterComponent>();
    if (!pilot) return;
    // Its own machine's balls touch it from the start: they must not count as hits.
    pilot->planeIndex = plane.planeIndex;
    plane.characterComponent = pilot;
    if (!parts.pilotModel) return;
    engine::GameObject* model = engine::Instantiate(*parts.pilotModel, &pilot->transform());
    pilot->SetAnimator(model->GetComponentInChildren<engine::Animator>(true));
    pilot->SetBodyMeshRenderer(model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true));
}

// A mounting point rides on the ball nearest to it, so that what is mounted there flies with the
// hull (whose balls move, not its root) and falls with that ball.
engine::Transform* MountingPoint(const std::string& name, const PlaneComponent& plane,
                                 glm::vec3 at) {
    engine::Transform* point = Point(name, plane.transform(), at);
    const BallComponent* nearest = nullptr;
    float best = 0.0f;
    for (const auto& ball : plane.ballsComponents) {
        if (!ball) continue;
        const float d = glm::distance(ball->transform().LocalPosition(), at);
        if (!nearest || d < best) {
            nearest = ball.get();
            best = d;
        }
    }
    if (nearest) point->SetParent(&nearest->transform(), true);
    return point;
}

void AddStand(PlaneComponent& plane, const engine::GameObject& stand, glm::vec3 at,
              float ballSize) {
    SpawningObjectComponent* object = Part(stand, plane.transform(), at, ballSize, {1.1f, 1.1f});
    if (!object) return;
    plane.spawningObjectComponents.emplace_back(object);
    if (auto* detail = object->GetComponent<DetailComponent>()) plane.Add(detail);
}
}  // namespace

PlaneComponent* EnemyMachineBuilder::Build(const EnemyMachineDefinition& enemy,
                                           const engine::GameObject& ballTemplate, int planeIndex,
                                           engine::Transform* parent) {
    Parts parts;
    parts.ball = &ballTemplate;
    return Build(enemy, parts, planeIndex, parent);
}

PlaneComponent* EnemyMachineBuilder::Build(const EnemyMachineDefinition& enemy, const Parts& parts,
                                           int planeIndex, engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(enemy.name, parent);
    root->transform().SetPosition(glm::vec3(enemy.position, 0.0f));
    auto* plane = root->AddComponent<PlaneComponent>();
    plane->planeIndex = planeIndex;
    const float ballSize = parts.ball->transform().LocalScale().x;
    const auto local = [ballSize](glm::vec2 at) { return glm::vec3(at * ballSize, 0.0f); };
    for (const glm::vec2 at : enemy.balls) {
        engine::GameObject* ball = engine::Instantiate(*parts.ball, &root->transform());
        ball->transform().SetLocalPosition(local(at));
        ball->SetActive(true);
        auto* component = ball->GetComponent<BallComponent>();
        if (!component) continue;
        component->SetPlaneIndex(planeIndex);
        component->SwitchOffGravity();
        plane->ballsComponents.emplace_back(component);
    }
    if (parts.pilot && enemy.pilot) AddPilot(*plane, parts, local(*enemy.pilot), ballSize);
    for (const auto& [kind, places] : enemy.stands) {
        const auto stand = parts.stands.find(kind);
        if (stand == parts.stands.end() || !stand->second) continue;
        for (const glm::vec2 at : places) AddStand(*plane, *stand->second, local(at), ballSize);
    }
    auto* points = root->AddComponent<SpawningPointsComponent>();
    for (const auto& [kind, places] : enemy.mountingPoints) {
        SpawningPointsComponent::Points& mounting = points->mountingPoints[kind];
        for (const glm::vec2 at : places)
            mounting.points.emplace_back(MountingPoint(kind + "Point", *plane, local(at)));
    }
    return plane;
}

}  // namespace Velkor
