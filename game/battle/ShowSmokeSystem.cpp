/*
 * Each frame asks, for every plane index, whether that machine is near the ground and has a
 * positive vertical speed. Emission changes only when that answer flips, while the position is
 * renewed every frame the smoke is on. Index 0 is the player and enemy n sits at n + 1.
 */
#include "game/battle/ShowSmokeSystem.h"

#include "game/battle/PlanePilots.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/EventManager.h"

namespace Velkor {

namespace {

// Null for an index outside the list, so the scene may list fewer smokes than there are machines.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size()
               ? list[static_cast<size_t>(index)].get()
               : nullptr;
}

}  // namespace

void ShowSmokeSystem::OnInit() {
    const size_t enemies = game ? game->enemiesPlanes().size() : 0;
    // One flag more than there are enemies, for the player: two enemies give three flags, all off.
    _isSwitched.assign(enemies + 1, false);
    if (!_checkDistanceSystem)
        _checkDistanceSystem = Bootstrap::TryGetSystem<CheckDistanceSystem>();
}

bool ShowSmokeSystem::NearGround(int planeIndex) const {
    const CheckDistanceSystem* distances = _checkDistanceSystem.get();
    if (!distances) return false;
    if (planeIndex == 0) return distances->IsPlayerNearGround();
    const std::vector<bool>& enemies = distances->IsEnemieNearGround();
    // Back to the enemy list's own numbering: plane 1 reads slot 0.
    const auto slot = static_cast<size_t>(planeIndex - 1);
    return slot < enemies.size() && enemies[slot];
}

bool ShowSmokeSystem::IsSwitched(int planeIndex) const {
    return planeIndex >= 0 && static_cast<size_t>(planeIndex) < _isSwitched.size() &&
           _isSwitched[static_cast<size_t>(planeIndex)];
}

void ShowSmokeSystem::OnUpdate() {
    for (int p = 0; p < static_cast<int>(_isSwitched.size()); ++p) Check(NearGround(p), p);
}

void ShowSmokeSystem::Check(bool isNearGround, int index) {
    const EventManager* hub = EventManager::Instance();
    // Without a hub the list is empty, so no machine counts as climbing and smoke that is on goes
    // off.
    const auto& vertical = hub ? hub->normalVerticalSpeed : std::vector<float>{};
    const bool climbing =
        static_cast<size_t>(index) < vertical.size() && vertical[static_cast<size_t>(index)] > 0.0f;
    engine::ParticleSystem* smoke = At(_smoke, index);
    // A proxy to the stored bit: assigning to it changes _isSwitched, which a plain bool copy
    // would not.
    std::vector<bool>::reference switched = _isSwitched[static_cast<size_t>(index)];
    if (isNearGround && climbing) {
        if (!switched) {
            if (smoke) smoke->rateOverTime = static_cast<float>(rateOverTimer);
            switched = true;
        }
        Place(index);
    } else if (switched) {
        if (smoke) smoke->rateOverTime = 0.0f;
        switched = false;
    }
}

void ShowSmokeSystem::Place(int index) {
    engine::ParticleSystem* smoke = At(_smoke, index);
    const CharacterComponent* pilot = PlanePilots::OfPlane(*game, index);
    if (!smoke || !pilot) return;
    const auto i = static_cast<size_t>(index);
    // A machine without an offset entry has its smoke exactly at the pilot.
    const glm::vec3 offset = i < _smokeOffset.size() ? _smokeOffset[i] : glm::vec3(0.0f);
    smoke->transform().SetPosition(pilot->transform().Position() + offset);
}

}  // namespace Velkor
