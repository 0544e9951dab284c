#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/assembly/AddingMenuItemComponent.h"

namespace Velkor {

/// A gun: fired on its own random timer during the battle, along its right axis.
class GunItemComponent : public AddingMenuItemComponent {
public:
    static constexpr std::string_view kKind = "gun";
    std::string_view Kind() const override { return kKind; }
    EDetailRole Role() const override { return EDetailRole::Weapon; }
    void Deactivate() override { isActive = false; }
    /// Fires at the player (along its own right axis) and reloads slower.
    void MountOnEnemy(float reloadDelay) override;

    void Awake() override;

    /// Puts the bullet at the muzzle.
    void SpawnBullet(engine::Transform& bullet) const;
    /// The firing animation and the muzzle flash.
    void PlayFire();
    /// World direction of a shot: the gun's right axis times `direction`.
    glm::vec3 ShotDirection() const;
    /// Starts a new wait: the timer back to 0 and a wait drawn from the reload bounds.
    void Rearm();
    /// Counts one frame of `dt` seconds towards the next shot; true when the wait is over (that
    /// frame adds no time).
    bool TickReload(float dt);

    engine::Ref<engine::ParticleSystem> _fireVFX;
    engine::Ref<engine::Animator> _animator;
    float minTimeForRechanger = 0.5f;  // bounds of the random wait between shots
    float maxTimeForRechanger = 1.0f;
    float newWaitTime = 0.0f;
    float passedAfterShootTime = 0.0f;
    float bulletSizeMultiplyer = 1.0f;
    engine::Ref<engine::Transform> shootingPoint;
    float direction = 1.0f;  // -1 fires backwards
    bool isActive = true;

protected:
    /// Guns always serve the player's machine.
    void Register(engine::GameObject& hitObject) override;
};

}  // namespace Velkor
