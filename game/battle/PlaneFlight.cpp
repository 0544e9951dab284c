#include "game/battle/PlaneFlight.h"

#include <glm/glm.hpp>

#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {

constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kWorldRight{1.0f, 0.0f, 0.0f};

// One step of a ball or joined object with the reachability flags `vertical`, `horizontal`.
void Step(engine::Transform& transform, bool vertical, bool horizontal, float up, float right) {
    if (vertical) transform.Translate(kWorldUp * up);
    if (horizontal) transform.Translate(kWorldRight * right);
}

}  // namespace

void PlaneFlight::Move(PlaneComponent& plane, float up, float right) {
    for (const auto& ball : plane.ballsComponents) {
        StructureOfBall* structure = ball ? ball->structureOfBall() : nullptr;
        if (!structure) continue;
        Step(ball->transform(), structure->wasCheckedVertical, structure->wasCheckedHorisontal, up,
             right);
    }
    for (const auto& object : plane.spawningObjectComponents) {
        if (!object) continue;
        Step(object->transform(), object->wasCheckedVertical, object->wasCheckedHorisontal, up,
             right);
    }
}

void PlaneFlight::SwitchOnGravity(PlaneComponent& plane) {
    for (const auto& ball : plane.ballsComponents) {
        if (ball && ball->Rb()) ball->SwitchOnGravity();
    }
    for (const auto& object : plane.spawningObjectComponents) {
        if (object) object->SwitchOnGravity();
    }
}

void PlaneFlight::SwitchOffGravity(PlaneComponent& plane) {
    for (const auto& ball : plane.ballsComponents) {
        StructureOfBall* structure = ball ? ball->structureOfBall() : nullptr;
        if (structure && ball->Rb() && structure->wasCheckedVertical) ball->SwitchOffGravity();
    }
    for (const auto& object : plane.spawningObjectComponents) {
        if (object && object->Rb() && object->wasCheckedVertical) object->SwitchOffGravity();
    }
}

float PlaneFlight::Channel(const std::vector<float>& channel, int planeIndex) {
    if (planeIndex < 0 || static_cast<size_t>(planeIndex) >= channel.size()) return 0.0f;
    return channel[static_cast<size_t>(planeIndex)];
}

void PlaneFlight::SetChannel(std::vector<float>& channel, int planeIndex, float value) {
    if (planeIndex < 0 || static_cast<size_t>(planeIndex) >= channel.size()) return;
    channel[static_cast<size_t>(planeIndex)] = value;
}

}  // namespace Velkor
