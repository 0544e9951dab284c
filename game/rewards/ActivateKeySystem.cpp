/*
 * Collects the level's key when the player's hull comes near and keeps the key counter up to date.
 * OnFixedUpdate polls HullTouchesKey until Activate runs once; Activate raises OnKeyActivate,
 * whose handlers from OnInit count and save the key and refresh the counter.
 */
#include "game/rewards/ActivateKeySystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/framework/Bootstrap.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {

constexpr float kCounterDelay = 0.5f;  // seconds before the counter slides in

}  // namespace

void ActivateKeySystem::OnInit() {
    // Kept as saved: the chests take keys in threes, so extra keys are not lost, only not shown.
    if (OwnedKeys(*player) > static_cast<int>(_keys.size()))
        engine::Log::WarningF("Keys owned: {0}, more than the {1} slots of the counter",
                              OwnedKeys(*player), _keys.size());
    UpdateUICounter();
    // The first handler raises the count that the second one reads; called the other way round,
    // the counter would lag one key behind.
    game->OnKeyActivate.Add([this] { AddKeyToInv(); }, this);
    game->OnKeyActivate.Add([this] { UpdateUICounter(); }, this);
}

void ActivateKeySystem::OnFixedUpdate() {
    if (_wasActivated || !keyComponent) return;
    if (HullTouchesKey()) Activate();
}

bool ActivateKeySystem::HullTouchesKey() const {
    const glm::vec3 centre = keyComponent->transform().Position();
    const PlaneComponent* hull = game->playerPlane.get();
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(centre, tuning._checkBallRadius, _playerBallLayer)) {
        // With no player hull set, any collider found on the mask counts as a touch.
        if (!hull || collider->transform().IsChildOf(&hull->transform())) return true;
    }
    return false;
}

void ActivateKeySystem::Activate() {
    if (_wasActivated) return;
    if (KeyComponent* key = keyComponent.get()) key->Activate();
    // Set before the event goes out, so a handler that calls Activate again is stopped by the
    // check above.
    _wasActivated = true;
    game->OnKeyActivate.Invoke();
}

// Saved at once, so that closing the game mid-fight keeps the key that was found.
void ActivateKeySystem::AddKeyToInv() {
    ++player->LevelRewardInfo.KeysCount;
    Bootstrap::SaveGame();
}

void ActivateKeySystem::UpdateUICounter() {
    const int owned = OwnedKeys(*player);
    // With 1 key banked and 1 found, slots 0 and 1 get the active sprite and the rest the inactive
    // one.
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (engine::ui::Image* image = _keys[i].get())
            image->SetSprite(static_cast<int>(i) < owned ? _activeKey : _deactiveKey);
    }
    StartCoroutine(ShowCounter());
}

int ActivateKeySystem::OwnedKeys(const PlayerData& record) {
    // Each count is clamped by itself, so a negative one cannot eat into the other: 3 and -2 give
    // 3, not 1.
    return std::max(0, record.rewardInfo.KeysCount) + std::max(0, record.LevelRewardInfo.KeysCount);
}

engine::Routine ActivateKeySystem::ShowCounter() {
    co_await engine::WaitForSeconds(kCounterDelay);
    if (engine::Animator* counter = _keyCounterAnimator.get()) counter->SetTrigger("Show");
    co_await engine::WaitForSeconds(tuning._timeForShowingCounter);
    // Fetched again after the wait, since the animator may have been destroyed meanwhile.
    if (engine::Animator* counter = _keyCounterAnimator.get()) counter->SetTrigger("Return");
}

}  // namespace Velkor
