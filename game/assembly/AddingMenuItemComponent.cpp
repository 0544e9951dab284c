/*
 * Shows, hides and places one detail by its anchor, or by its own transform when no anchor is set.
 * OnDrop attaches it to the object under the pointer and then registers it there.
 */
#include "game/assembly/AddingMenuItemComponent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"
#include "game/assembly/DetailPointer.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

engine::Transform* AddingMenuItemComponent::Anchor() const {
    return _Anchor ? _Anchor.get() : &transform();
}

void AddingMenuItemComponent::OnPickup() { gameObject()->SetActive(false); }

void AddingMenuItemComponent::SwitchOff() { gameObject()->SetActive(false); }

void AddingMenuItemComponent::ShowOnPos(glm::vec3 hitColliderPos) {
    gameObject()->SetActive(true);
    // Shifts the whole detail by the anchor's distance to the target: anchor at x = 2, target at x
    // = 5, shift 3.
    transform().Translate(hitColliderPos - Anchor()->Position());
}

void AddingMenuItemComponent::OnDrop() {
    const auto hit = DetailPointer::Raycast({}, dropMask);
    // Without a hit the detail is neither shown, moved nor registered.
    if (!hit || !hit->gameObject) return;
    engine::GameObject& target = *hit->gameObject;
    const glm::vec3 offset = transform().Position() - Anchor()->Position();
    gameObject()->SetActive(true);
    // Places the anchor on the target's origin, not on the hit point.
    transform().SetPosition(target.transform().Position() + offset);
    transform().SetParent(&target.transform(), true);
    Register(target);
}

// Looks one level up only; null when there is no parent or it has no plane.
PlaneComponent* AddingMenuItemComponent::PlaneOfParent(const engine::GameObject& hitObject) {
    const engine::Transform* parent = hitObject.transform().Parent();
    return parent ? parent->gameObject()->GetComponent<PlaneComponent>() : nullptr;
}

}  // namespace Velkor
