#include "game/machine/PlaneComponent.h"

#include <algorithm>

#include "game/assembly/AttackItemComponent.h"
#include "game/assembly/GunItemComponent.h"
#include "game/assembly/TopPropellerItemComponent.h"

namespace Velkor {

namespace {

engine::GameObject* ObjectOf(const engine::RefBase& detail) {
    auto* component = dynamic_cast<engine::Component*>(detail.Target());
    return component ? component->gameObject() : nullptr;
}

}  // namespace

void PlaneComponent::Add(engine::Ref<GunItemComponent> gun) { gunItemComponents.push_back(gun); }

void PlaneComponent::Add(engine::Ref<AttackItemComponent> chainsaw) {
    attackItemComponents.push_back(chainsaw);
    if (chainsaw) chainsaw->planeIndex = planeIndex;
}

void PlaneComponent::RemoveItem(engine::Transform* child) {
    if (!child) return;
    if (auto* propeller = child->gameObject()->GetComponent<TopPropellerItemComponent>())
        propeller->isActive = false;
    if (auto* gun = child->gameObject()->GetComponent<GunItemComponent>()) gun->isActive = false;
}

void PlaneComponent::Add(engine::Ref<TopPropellerItemComponent> propeller) {
    topPropellerItemComponents.push_back(propeller);
}

void PlaneComponent::Add(engine::Ref<BackPropellerItemComponent> propeller) {
    backPropellerItemComponents.push_back(propeller);
}

void PlaneComponent::RemoveBall(BallComponent* ball) {
    std::erase_if(ballsComponents, [ball](const auto& ref) { return ref.get() == ball; });
    if (ball) ball->SwitchOnGravity();
}

engine::GameObject* PlaneComponent::FirstTopPropellerObject() const {
    return topPropellerItemComponents.empty() ? nullptr : ObjectOf(topPropellerItemComponents[0]);
}

engine::GameObject* PlaneComponent::FirstBackPropellerObject() const {
    return backPropellerItemComponents.empty() ? nullptr : ObjectOf(backPropellerItemComponents[0]);
}

}  // namespace Velkor
