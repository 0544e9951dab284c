#include "game/battle/ChangeCameraPositionSystem.h"

#include <algorithm>
#include <cmath>

#include "game/battle/PlanePilots.h"

namespace Velkor {

glm::vec3 ChangeCameraPositionSystem::OffsetFor(float relative) const {
    const float a = 0.5f * relative;
    return {a, 0.0f, -std::max(tuning._multiplyPosValue * std::abs(a), tuning._closestPos)};
}

float ChangeCameraPositionSystem::PlayerRelativeEnemie(int v) const {
    const CharacterComponent* pilot = PlanePilots::Player(*game);
    const CharacterComponent* enemie = PlanePilots::Enemie(*game, v);
    if (!pilot || !enemie) return 0.0f;
    return enemie->transform().Position().x - pilot->transform().Position().x;
}

void ChangeCameraPositionSystem::OnUpdate() {
    if (!virtualCamera || !game) return;
    virtualCamera->followOffset = OffsetFor(PlayerRelativeEnemie(0));
}

}  // namespace Velkor
