#include "game/battle/ShootingSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Api.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"
#include "game/assembly/GunItemComponent.h"
#include "game/battle/BulletComponent.h"
#include "game/battle/BulletPoolSystem.h"
#include "game/battle/PlanePilots.h"
#include "game/framework/EventManager.h"
#include "game/framework/LevelPlan.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {

// Degrees off a gun's axis past which the player's pilot counts as behind it.
constexpr float kBehindGun = 90.0f;

}  // namespace

void ShootingSystem::OnInit() {
    if (const auto& plan = game->levelPlan) {
        enemyDamage = plan->enemyFlight.enemyDamage;
        aimSpread = plan->enemyFlight.aimSpread;
        openingAimSpread = plan->enemyFlight.openingAimSpread;
        aimSettleSeconds = plan->enemyFlight.aimSettleSeconds;
        aimAngle = plan->enemyFlight.aimAngle;
    }
    fightTime = 0.0f;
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
    const float dt = engine::Time::DeltaTime();
    fightTime += dt;
    if (Armed()) FireAllGuns();
    for (const auto& bullet : bulletList) {
        if (bullet && bullet->gameObject()->ActiveSelf()) bullet->Fly(dt);
    }
}

void ShootingSystem::FireAllGuns() {
    if (PlaneComponent* own = game->playerPlane.get()) FireReadyGuns(*own, 0);
    const auto& enemies = game->enemiesPlanes();
    for (size_t slot = 0; slot < enemies.size(); ++slot) {
        if (PlaneComponent* enemy = enemies[slot].get())
            FireReadyGuns(*enemy, static_cast<int>(slot) + 1);
    }
}

float ShootingSystem::AimSettled() const {
    if (aimSettleSeconds <= 0.0f) return 1.0f;
    return std::clamp((fightTime - tuning.armingSeconds) / aimSettleSeconds, 0.0f, 1.0f);
}

float ShootingSystem::CurrentAimSpread() const {
    return openingAimSpread + (aimSpread - openingAimSpread) * AimSettled();
}

// Degrees an enemy gun at `muzzle`, pointing along `axis`, turns towards the player's pilot: at
// most the aim angle either way (growing to `aimAngle` as the aim settles in), and not at all
// for a pilot behind the gun.
float ShootingSystem::AimTurn(const glm::vec3& muzzle, const glm::vec3& axis) const {
    const CharacterComponent* pilot = game ? PlanePilots::Player(*game) : nullptr;
    if (aimAngle <= 0.0f || !pilot) return 0.0f;
    const glm::vec3 toPilot = pilot->transform().Position() - muzzle;
    const float turn = glm::degrees(std::atan2(toPilot.y, toPilot.x) - std::atan2(axis.y, axis.x));
    const float wrapped = std::remainder(turn, 360.0f);
    if (std::fabs(wrapped) > kBehindGun) return 0.0f;
    const float most = aimAngle * AimSettled();
    return std::clamp(wrapped, -most, most);
}

// An enemy's shot turns and strays about the side-on view's depth axis, so it stays in the
// fight's plane.
glm::vec3 ShootingSystem::EnemyShot(const glm::vec3& muzzle, const glm::vec3& axis) const {
    const float spread = CurrentAimSpread();
    float degrees = AimTurn(muzzle, axis);
    if (spread > 0.0f) degrees += engine::Random::Range(-spread, spread);
    if (degrees == 0.0f) return axis;
    const glm::mat4 turn =
        glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
    return glm::vec3(turn * glm::vec4(axis, 0.0f));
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
    bullet->speedDirection = playerSide
                                 ? gun.ShotDirection()
                                 : EnemyShot(bullet->transform().Position(), gun.ShotDirection());
    SetGunItemWaitTime(gunIndex, machine);
    bullet->SetStartTrail();
    if (EventManager* hub = EventManager::Instance()) hub->GunFired(planeIndex);
}

const std::shared_ptr<engine::Material>& ShootingSystem::PlayersBulletMaterial() const {
    return game && game->ballSkinMaterial ? game->ballSkinMaterial : playersMat;
}

// The bullets stay in the ring. OnUpdate no longer moves them, but a later shot would switch one
// on again.
void ShootingSystem::DeactivateBullet() {
    for (const auto& bullet : bulletList) {
        if (bullet) bullet->gameObject()->SetActive(false);
    }
}

}  // namespace Velkor
