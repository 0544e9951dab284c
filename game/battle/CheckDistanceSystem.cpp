/*
 * Measures pilot-to-pilot and pilot-to-ground distances on each update and gives gravity back to
 * machines that come too close. Machines are addressed by plane index: 0 is the player, and index
 * n above 0 is slot n - 1 of the enemies list. OnUpdate compares the player with the enemies
 * first, then refreshes the enemies' near-ground flags, and last the player's, which also drives
 * the event hub's blockVerticalSpeed.
 */
#include "game/battle/CheckDistanceSystem.h"

#include <cmath>
#include <limits>

#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void CheckDistanceSystem::OnInit() {
    _isEnemieNearGround.assign(game->enemiesPlanes().size(), false);
}

// Index 1 gives slot 0. A negative index wraps to a huge slot, but planeIndex > 0 is tested first,
// so the list is not read with it.
const PlaneComponent* CheckDistanceSystem::Machine(int planeIndex) const {
    if (planeIndex == 0) return game->playerPlane.get();
    const auto slot = static_cast<size_t>(planeIndex - 1);
    const auto& enemies = game->enemiesPlanes();
    return planeIndex > 0 && slot < enemies.size() ? enemies[slot].get() : nullptr;
}

CharacterComponent* CheckDistanceSystem::Pilot(int planeIndex) const {
    const PlaneComponent* machine = Machine(planeIndex);
    return machine ? machine->characterComponent.get() : nullptr;
}

void CheckDistanceSystem::OnUpdate() {
    EventManager* hub = EventManager::Instance();
    // Infinity when either side has no pilot, so the test below fails without a separate check.
    minDistanceBetweenPlayerAndEnemie = GetMinDistanceBetweenPlayerEndEnemie();
    // Only the main enemy is pulled down with the player, even when a small one is closer.
    if (minDistanceBetweenPlayerAndEnemie < tuning.distanceBetweenCharactersToSwitchGravity) {
        SwitchOnGravity(0);
        SwitchOnGravity(1);
        hub->EndVerticalFly(0);
        hub->EndVerticalFly(1);
    }
    CheckEnemiesNearGround();
    CheckPlayerNearGround(Pilot(0));
}

float CheckDistanceSystem::HeightAboveGround(const CharacterComponent& pilot) const {
    const float ground = groundPoint ? groundPoint->Position().y : 0.0f;
    // The absolute value makes a pilot 3 below the ground point count as near as one 3 above it.
    return std::abs(pilot.transform().Position().y - ground);
}

void CheckDistanceSystem::CheckEnemiesNearGround() {
    // The list may have changed size since OnInit; slots that remain keep their flags and new ones
    // start false.
    _isEnemieNearGround.resize(game->enemiesPlanes().size(), false);
    for (size_t i = 0; i < _isEnemieNearGround.size(); ++i) {
        const CharacterComponent* enemy = Pilot(static_cast<int>(i) + 1);
        // An enemy without a pilot keeps the flag of its last measurement.
        if (!enemy) continue;
        distanceBetweenEnemieAndGround = HeightAboveGround(*enemy);
        _isEnemieNearGround[i] =
            distanceBetweenEnemieAndGround < tuning.distanceBetweenPlayerAndGroundToSwitchGravity;
    }
}

void CheckDistanceSystem::CheckPlayerNearGround(const CharacterComponent* pilot) {
    EventManager* hub = EventManager::Instance();
    distanceBetweenPlayerAndGround = pilot ? HeightAboveGround(*pilot) : 0.0f;
    // The pilot test comes first: a missing pilot is recorded at distance 0, which would otherwise
    // read as near the ground.
    _isPlayerNearGround = pilot && distanceBetweenPlayerAndGround <
                                       tuning.distanceBetweenPlayerAndGroundToSwitchGravity;
    // Written on each update, true or false, so the block lifts once the player is high enough
    // again.
    hub->blockVerticalSpeed = _isPlayerNearGround;
    if (!_isPlayerNearGround) return;
    SwitchOnGravity(0);
    hub->EndVerticalFly(0);
}

float CheckDistanceSystem::GetMinDistanceBetweenPlayerEndEnemie() const {
    float nearest = std::numeric_limits<float>::infinity();
    const CharacterComponent* own = Pilot(0);
    if (!own) return nearest;
    for (size_t i = 0; i < game->enemiesPlanes().size(); ++i) {
        if (const CharacterComponent* enemy = Pilot(static_cast<int>(i) + 1)) {
            const float d =
                glm::distance(own->transform().Position(), enemy->transform().Position());
            nearest = std::min(nearest, d);
        }
    }
    return nearest;
}

void CheckDistanceSystem::SwitchOnGravity(int planeIndex) const {
    const PlaneComponent* machine = Machine(planeIndex);
    if (!machine) return;
    for (const auto& ball : machine->ballsComponents) {
        if (engine::Rigidbody* body = ball ? ball->Rb() : nullptr) body->SetUseGravity(true);
    }
    for (const auto& object : machine->spawningObjectComponents) {
        if (object) object->SwitchOnGravity();
    }
}

}  // namespace Velkor
