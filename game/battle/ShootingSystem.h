#pragma once

#include <deque>
#include <memory>
#include <vector>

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
/// axis. Bullets come from one ring shared by all machines: a new shot takes the oldest bullet,
/// wherever it is.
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
    };
    Tuning tuning;
    std::shared_ptr<engine::Material> playersMat;
    std::shared_ptr<engine::Material> enemiesMat;
    int enemyDamage = 4;

    std::deque<engine::Ref<BulletComponent>> bulletPool;   // the ring: the head fires next
    std::vector<engine::Ref<BulletComponent>> bulletList;  // the same bullets, in creation order

private:
    void CreatBullet();
    void FireReadyGuns(PlaneComponent& machine, int planeIndex);
    void SpawnBullet(int gunIndex, PlaneComponent& machine, int planeIndex);
    static void SetGunItemWaitTime(int gunIndex, PlaneComponent& machine);
    static void ArmGuns(PlaneComponent* machine);

    engine::Ref<engine::Transform> bulletParent;
};

}  // namespace Velkor
