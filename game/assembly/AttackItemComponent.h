#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/assembly/AddingMenuItemComponent.h"

namespace Velkor {

/// A chainsaw: its blade (an AttackComponent on a trigger) cuts the balls and the pilot of
/// other machines.
class AttackItemComponent : public AddingMenuItemComponent {
public:
    static constexpr std::string_view kKind = "chainsaw";
    std::string_view Kind() const override { return kKind; }
    EDetailRole Role() const override { return EDetailRole::Weapon; }
    /// It cuts only other machines.
    void SetPlaneIndex(int index) override { planeIndex = index; }

    void Awake() override;
    void Update() override;

    int planeIndex = 0;  // owner machine, set when the chainsaw joins one
    int damage = 4;      // from the hub's chainsaw damage at creation
    engine::ParticleSystem* destroyVFX() const { return _destroyVFX.get(); }

    engine::Ref<engine::ParticleSystem> _destroyVFX;
    engine::Ref<engine::ParticleSystem> collisionVFX;
    // The blade disc turns all the time, about its own z axis (degrees per second).
    engine::Ref<engine::Transform> rotatingPart;
    float bladeSpinSpeed = 720.0f;

protected:
    /// Joins the machine whose ball it was dropped on, when there is one.
    void Register(engine::GameObject& hitObject) override;
};

}  // namespace Velkor
