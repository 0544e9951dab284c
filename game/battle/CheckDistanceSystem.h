#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

class CharacterComponent;
class PlaneComponent;

/// Keeps machines from hovering next to each other or just above the ground: near the main
/// enemy both machines get gravity back, and near the ground the player's does and may not
/// steer downwards.
class CheckDistanceSystem : public GameSystem, public IIniting, public IUpdating {
public:
    void OnInit() override;
    void OnUpdate() override;

    bool IsPlayerNearGround() const { return _isPlayerNearGround; }
    const std::vector<bool>& IsEnemieNearGround() const { return _isEnemieNearGround; }

    /// When gravity takes over, as "battle/outcome.json" tunes it.
    struct Tuning {
        float distanceBetweenCharactersToSwitchGravity = 4.0f;       // pilot to pilot
        float distanceBetweenPlayerAndGroundToSwitchGravity = 4.0f;  // pilot above groundPoint
    };
    Tuning tuning;                               // scene-set
    engine::Ref<engine::Transform> groundPoint;  // scene-set

    // Last measured.
    float minDistanceBetweenPlayerAndEnemie = 0.0f;
    float distanceBetweenPlayerAndGround = 0.0f;
    float distanceBetweenEnemieAndGround = 0.0f;

private:
    float GetMinDistanceBetweenPlayerEndEnemie() const;
    void SwitchOnGravity(int planeIndex) const;
    const PlaneComponent* Machine(int planeIndex) const;
    CharacterComponent* Pilot(int planeIndex) const;
    float HeightAboveGround(const CharacterComponent& pilot) const;
    void CheckEnemiesNearGround();
    void CheckPlayerNearGround(const CharacterComponent* pilot);

    bool _isPlayerNearGround = false;
    std::vector<bool> _isEnemieNearGround;
};

}  // namespace Velkor
