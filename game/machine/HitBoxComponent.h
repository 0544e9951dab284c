#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/machine/CharacterComponent.h"

namespace Velkor {

/// The pilot's hit box: the ground and balls of other machines that touch it hit the pilot.
class HitBoxComponent : public engine::Component {
public:
    /// Forwards a hit from machine `contactingElementPlaneIndex` to the pilot.
    void ActivateContact(int contactingElementPlaneIndex);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    int groundLayer = 0;  // layer masks
    int ballLayer = 0;
    engine::Ref<CharacterComponent> characterComponent;

private:
    void HandleContact(engine::GameObject& other, bool logGround);
};

}  // namespace Velkor
