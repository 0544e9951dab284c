/*
 * Keeps a machine's details grouped by kind and its list of balls. Add, Replace and ForgetDetails
 * reach their group through KindOf, which creates it when absent, while the const readers go
 * through Find, which never does.
 */
#include "game/machine/PlaneComponent.h"

#include <algorithm>

namespace Velkor {

void PlaneComponent::Add(DetailComponent* detail) {
    if (!detail) return;
    KindOf(detail->Kind()).details.emplace_back(detail);
    detail->SetPlaneIndex(planeIndex);
}

void PlaneComponent::Replace(DetailComponent* detail) {
    if (!detail) return;
    ForgetDetails(detail->Kind());
    Add(detail);
}

// The emptied group stays in details_, so the kind keeps its place in the order.
void PlaneComponent::ForgetDetails(std::string_view kind) { KindOf(kind).details.clear(); }

void PlaneComponent::RemoveItem(engine::Transform* child) {
    if (!child) return;
    if (auto* detail = child->gameObject()->GetComponent<DetailComponent>()) detail->Deactivate();
}

void PlaneComponent::RemoveBall(BallComponent* ball) {
    // A null `ball` matches the references that have become null, so only those are dropped.
    std::erase_if(ballsComponents, [ball](const auto& ref) { return ref.get() == ball; });
    if (ball) ball->SwitchOnGravity();
}

const std::vector<engine::Ref<DetailComponent>>* PlaneComponent::Find(std::string_view kind) const {
    const auto it = std::find_if(details_.begin(), details_.end(),
                                 [kind](const Kind& k) { return k.name == kind; });
    return it == details_.end() ? nullptr : &it->details;
}

// The reference points into details_: use it before another new kind is added, which may move the
// groups.
PlaneComponent::Kind& PlaneComponent::KindOf(std::string_view kind) {
    const auto it = std::find_if(details_.begin(), details_.end(),
                                 [kind](const Kind& k) { return k.name == kind; });
    if (it != details_.end()) return *it;
    return details_.emplace_back(Kind{std::string(kind), {}});
}

}  // namespace Velkor
