#pragma once

#include <deque>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

class BulletComponent;
class PlaneComponent;

/// Every gun of every machine fires on its own random timer for the whole fight, along its right
/// axis, once the guns are armed (`armingSeconds` into the fight, so that the first seconds are
/// for steering). Enemy guns turn their shots towards the player's pilot by up to the level's aim
/// angle and stray by up to its aim spread, which is wider at first and settles in. Bullets come
/// from one ring shared by all machines: a new shot takes the oldest bullet, wherever it is.
class ShootingSystem : public GameSystem, public IIniting, public IUpdating {
public:
    /// Arms every gun and makes the ring; from then on the end of the match hides every bullet.
    void OnInit() override;
    /// Counts down the guns, fires those that are ready, then moves every bullet in flight.
    void OnUpdate() override;
    void OnDestroy() override;

    /// The look of the player's bullets: the equipped ball skin's, else the scene's.
    const std::shared_ptr<engine::Material>& PlayersBulletMaterial() const;
    /// Hides every bullet of the ring.
    void DeactivateBullet();

    // Scene-set.
    engine::Ref<engine::GameObject> bulletPrefab;  // carries a BulletComponent
    /// The ring of bullets and the player's damage, as "battle/weapons.json" tunes them.
    struct Tuning {
        int spawnBulletCount = 50;  // size of the ring
        int playerDamage = 4;
        float armingSeconds = 0.0f;  // no gun's timer runs before this far into the fight
    };
    Tuning tuning;
    std::shared_ptr<engine::Material> playersMat;
    std::shared_ptr<engine::Material> enemiesMat;
    int enemyDamage = 4;
    // Degrees an enemy shot strays at most, either way: `openingAimSpread` when the guns are
    // armed, narrowing evenly to `aimSpread` over `aimSettleSeconds`, while the turn towards the
    // player grows from none to `aimAngle`. The level's plan sets them.
    float aimSpread = 0.0f;
    float openingAimSpread = 0.0f;
    float aimSettleSeconds = 0.0f;
    float aimAngle = 0.0f;  // degrees an enemy gun turns towards the player's pilot, settled

    /// The guns' timers run (the arming time is over).
    bool Armed() const { return fightTime >= tuning.armingSeconds; }
    /// Seconds until the guns are armed (0 once they are).
    float ArmingSecondsLeft() const { return Armed() ? 0.0f : tuning.armingSeconds - fightTime; }
    /// How far the enemies' aim has settled in, from 0 as the guns arm to 1.
    float AimSettled() const;
    /// The largest stray of an enemy shot fired now, in degrees.
    float CurrentAimSpread() const;

    std::deque<engine::Ref<BulletComponent>> bulletPool;   // the ring: the head fires next
    std::vector<engine::Ref<BulletComponent>> bulletList;  // the same bullets, in creation order

private:
    void CreatBullet();
    void FireAllGuns();
    void FireReadyGuns(PlaneComponent& machine, int planeIndex);
    float AimTurn(const glm::vec3& muzzle, const glm::vec3& axis) const;
    glm::vec3 EnemyShot(const glm::vec3& muzzle, const glm::vec3& axis) const;
    void SpawnBullet(int gunIndex, PlaneComponent& machine, int planeIndex);
    static void SetGunItemWaitTime(int gunIndex, PlaneComponent& machine);
    static void ArmGuns(PlaneComponent* machine);

    engine::Ref<engine::Transform> bulletParent;
    float fightTime = 0.0f;  // seconds since the guns were set up
};

}  // namespace Velkor
