#pragma once

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Routine.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"
#include "game/framework/LevelPlan.h"

namespace Velkor {

class PlaneComponent;

/// Flies the enemies through their steering channels. Two modes take turns on a timer: scripted,
/// where every enemy climbs and sinks by its speed curve, and chasing, where the main enemy
/// climbs towards the player and keeps a set distance sideways (small enemies stay on their
/// curves). Enemy slot e is plane index e + 1; slot 0 is the main enemy. The level's plan gives the
/// speeds, curves, turns and distances.
class MovingEnemieSystem : public GameSystem, public IIniting, public IUpdating, public IDisposing {
public:
    void OnInit() override;
    void OnUpdate() override;
    void OnDispose() override;
    void OnDestroy() override { OnDispose(); }

    bool IsAI() const { return isAI; }
    float CurrentTime() const { return currentTime; }

    // Scene-set, unless the level's plan gives them.
    float maxSpeed = 2.0f;  // world units per second at channel value 1, both axes
    std::vector<engine::AnimationCurve> enemieChangeSpeedCurve;  // slot e uses e modulo count
    float timeOnCurve = 5.0f;  // seconds of the scripted mode; the curves' time scale
    float timeForAI = 10.0f;   // seconds of the chasing mode
    float closeHorisontalDisntace = 6.0f;
    float closeVerticalDisntace = 2.0f;
    float climbSpeed = 0.5f;   // the chase's commands: up to a higher player,
    float diveSpeed = 0.0f;    // down to a lower one (0: gravity brings it down),
    float chaseSpeed = 0.5f;   // and sideways to the kept distance
    float chaseHeight = 0.0f;  // the chase's height above the player's pilot

private:
    void TakeFlight(const LevelPlan::EnemyFlight& flight);
    void CountTime(float dt);
    void SetInputEnemie();
    void ChangePosition(float dt);
    void SwitchGravity(int enemieIndex);
    void SwitchOnGravity(int planeIndex);
    void SwitchOffGravity(int planeIndex);
    float VerticalChannel(int enemieIndex) const;
    float HorizontalChannel(int enemieIndex) const;
    float GetVerticalDistaceBetweenPlayerAndEnemie(int enemieIndex) const;
    float GetHorizontalDistacneBetweenEnemieAndPlayer(int enemieIndex) const;
    /// The player's and the main enemy's pilots both exist: the chase measures between them.
    bool HasPilots() const;
    /// Enemy `enemieIndex` (slot), or null when there is none or it is gone.
    PlaneComponent* Enemie(int enemieIndex) const;
    int EnemieCount() const;
    engine::Routine SwitchOffKinematicOnEnemies();

    float currentTime = 0.0f;
    bool isAI = false;
};

}  // namespace Velkor
