#include "game/battle/ShootingSystem.h"

#include "engine/core/Api.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"
#include "game/assembly/GunItemComponent.h"
#include "game/battle/BulletComponent.h"
#include "game/battle/BulletPoolSystem.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void ShootingSystem::OnInit() {
    if (game->levelPlan) enemyDamage = game->levelPlan->enemyFlight.enemyDamage;
    ArmGuns(game->playerPlane.get());
    for (const auto& enemy : game->enemiesPlanes()) ArmGuns(enemy.get());
    CreatBullet();
    EventManager::Instance()->OnPreparingToResult.Add([this] { DeactivateBullet(); }, this);
}

void ShootingSystem::OnDestroy() {
    if (EventManager* hub = EventManager::Instance()) hub->OnPreparingToResult.RemoveOwner(this);
}

void ShootingSystem::ArmGuns(PlaneComponent* machine) {
    if (!machine) return;
    for (size_t g = 0; g < machine->Details<GunItemComponent>().size(); ++g)
        SetGunItemWaitTime(static_cast<int>(g), *machine);
}

void ShootingSystem::SetGunItemWaitTime(int gunIndex, PlaneComponent& machine) {
    if (GunItemComponent* gun = machine.Details<GunItemComponent>()[static_cast<size_t>(gunIndex)])
        gun->Rearm();
}

void ShootingSystem::CreatBullet() {
    bulletPool.clear();
    bulletList.clear();
    engine::GameObject* holder = engine::GameObject::Create("Player Bullet's Parent");
    holder->AddComponent<BulletPoolSystem>();
    bulletParent = &holder->transform();
    if (!bulletPrefab) return;
    for (int i = 0; i < tuning.spawnBulletCount; ++i) {
        engine::GameObject* copy = engine::Instantiate(*bulletPrefab, bulletParent.get());
        copy->SetActive(false);
        auto* bullet = copy->GetComponent<BulletComponent>();
        bulletPool.emplace_back(bullet);
        bulletList.emplace_back(bullet);
    }
}

void ShootingSystem::OnUpdate() {
    if (PlaneComponent* own = game->playerPlane.get()) FireReadyGuns(*own, 0);
    const auto& enemies = game->enemiesPlanes();
    for (size_t slot = 0; slot < enemies.size(); ++slot) {
        if (PlaneComponent* enemy = enemies[slot].get())
            FireReadyGuns(*enemy, static_cast<int>(slot) + 1);
    }
    const float dt = engine::Time::DeltaTime();
    for (const auto& bullet : bulletList) {
        if (bullet && bullet->gameObject()->ActiveSelf()) bullet->Fly(dt);
    }
}

// A gun fires whether or not it is still on its machine: one that fell off fires from where it
// lies. At most one shot per gun and frame.
void ShootingSystem::FireReadyGuns(PlaneComponent& machine, int planeIndex) {
    const float dt = engine::Time::DeltaTime();
    const DetailList<GunItemComponent> guns = machine.Details<GunItemComponent>();
    for (size_t g = 0; g < guns.size(); ++g) {
        GunItemComponent* gun = guns[g];
        if (gun && gun->TickReload(dt)) SpawnBullet(static_cast<int>(g), machine, planeIndex);
    }
}

void ShootingSystem::SpawnBullet(int gunIndex, PlaneComponent& machine, int planeIndex) {
    if (bulletPool.empty()) return;
    BulletComponent* bullet = bulletPool.front().get();
    bulletPool.push_back(bulletPool.front());
    bulletPool.pop_front();
    if (!bullet) return;
    // The trail is off while the bullet jumps to the muzzle, so it draws no streak from its last
    // place.
    bullet->SwitchOffTrail();
    bullet->gameObject()->SetActive(true);
    GunItemComponent& gun = *machine.Details<GunItemComponent>()[static_cast<size_t>(gunIndex)];
    bullet->speedDirection = gun.ShotDirection();
    bullet->speed = engine::Random::Range(bullet->minSpeed, bullet->maxSpeed);
    if (bullet->collider) bullet->collider->SetEnabled(true);
    const bool playerSide = planeIndex == 0;
    bullet->planeIndex = planeIndex;
    bullet->OverridetDamage(playerSide ? tuning.playerDamage : enemyDamage);
    const auto& material = playerSide ? PlayersBulletMaterial() : enemiesMat;
    if (material) {
        if (bullet->meshRenderer) bullet->meshRenderer->SetSharedMaterial(material);
        // The trail streams in the shot's colour and fades out.
        if (bullet->trailRenderer) bullet->trailRenderer->startColor = material->color();
    }
    gun.PlayFire();
    bullet->transform().SetLocalScale(glm::vec3(gun.bulletSizeMultiplyer));
    gun.SpawnBullet(bullet->transform());
    SetGunItemWaitTime(gunIndex, machine);
    bullet->SetStartTrail();
    if (EventManager* hub = EventManager::Instance()) hub->GunFired(planeIndex);
}

const std::shared_ptr<engine::Material>& ShootingSystem::PlayersBulletMaterial() const {
    return game && game->ballSkinMaterial ? game->ballSkinMaterial : playersMat;
}

void ShootingSystem::DeactivateBullet() {
    for (const auto& bullet : bulletList) {
        if (bullet) bullet->gameObject()->SetActive(false);
    }
}

}  // namespace Velkor
