#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/framework/EHitCause.h"

namespace Velkor {

/// The pilot of a machine. Anything of another machine touching its hit box, or the ground, is a
/// hit: the pilot turns red (and blinks, with a HitFlashComponent beside it), plays its effects and
/// hit animation, its collider turns solid and the hit is reported through the hub. It also
/// switches between animated and ragdoll bodies.
class CharacterComponent : public engine::Component {
public:
    /// A hit from something of machine `contactingElemntPlaneIndex`; own parts never hurt.
    void ActivateContact(int contactingElemntPlaneIndex, EHitCause cause = EHitCause::Ram);
    /// What hit the pilot last (None before any hit).
    EHitCause LastHit() const { return _lastHit; }
    /// The machine whose part hit the pilot last (its own index for the ground; -1 before any).
    int LastHitBy() const { return _lastHitBy; }
    /// Names the cause of a hit raised for this pilot without a contact.
    void SetLastHit(EHitCause cause) { _lastHit = cause; }
    /// Touching the ground always counts as a hit.
    void ActivateContactWithGround();
    void SwitchOffColliderTrigger();
    /// Ragdoll bodies become kinematic.
    void EnableRagdoll();
    /// Ragdoll bodies become simulated (collected first if they never were).
    void DisableRagdoll();

    engine::Animator* Animator() const { return _animator.get(); }
    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    engine::SkinnedMeshRenderer* BodyMeshRenderer() const { return _bodyMeshRenderer.get(); }
    void SetBodyMeshRenderer(engine::SkinnedMeshRenderer* renderer) {
        _bodyMeshRenderer = renderer;
    }
    engine::Collider* Collider() const { return _collider.get(); }
    void SetCollider(engine::Collider* collider) { _collider = collider; }
    const std::vector<engine::Ref<engine::Rigidbody>>& RagdollRBs() const { return ragdollRBs; }

    void Awake() override;

    int planeIndex = 0;  // the machine the pilot belongs to

private:
    /// Collected once, from the model present when the pilot is created.
    void InitRagDoll();

    engine::Ref<engine::SkinnedMeshRenderer> _bodyMeshRenderer;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Collider> _collider;
    std::vector<engine::Ref<engine::Rigidbody>> ragdollRBs;
    bool ragdollCollected = false;
    EHitCause _lastHit = EHitCause::None;
    int _lastHitBy = -1;
};

}  // namespace Velkor
