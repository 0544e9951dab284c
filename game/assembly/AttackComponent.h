#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Velkor {

class AttackItemComponent;

/// The chainsaw's blade, on a trigger collider: what enters it from another machine is cut.
class AttackComponent : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    /// Sparks fly for as long as a ball or pilot of another machine stays in the blade.
    void OnTriggerStay(engine::Collider& other) override;

    engine::Ref<AttackItemComponent> attackItemComponent;

private:
    bool HitPilot(engine::GameObject& other, AttackItemComponent& saw);
    void HitBall(engine::GameObject& other, AttackItemComponent& saw);
    /// The machine index of a pilot's hit box or of a ball's machine; -1 for anything else.
    static int OwnerOf(const engine::GameObject& other);
};

}  // namespace Velkor
