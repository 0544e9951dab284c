/*
 * Fits an enemy machine with copies of detail templates. Spawn makes and poses each copy, and
 * Mount gives it the next point of its kind, registers it with the machine and lines it up. A
 * copy's parent shows whether it was mounted.
 */
#include "game/assembly/SpawningPointsComponent.h"

#include "engine/core/Api.h"
#include "game/assembly/AddingMenuItemComponent.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void SpawningPointsComponent::Spawn(const std::vector<engine::Ref<engine::GameObject>>& templates,
                                    float scaleMultiply) {
    auto* plane = GetComponent<PlaneComponent>();
    if (!plane) return;
    for (const auto& [kind, points] : mountingPoints) plane->ForgetDetails(kind);
    for (const auto& prefab : templates) {
        if (!prefab) continue;
        engine::GameObject* copy = engine::Instantiate(*prefab);
        copy->transform().SetLocalScale(copy->transform().LocalScale() * scaleMultiply);
        copy->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, -180.0f));
        // Propellers have no mounting points on an enemy: its flight needs none.
        const auto* detail = copy->GetComponent<AddingMenuItemComponent>();
        const bool mountable = detail && mountingPoints.contains(detail->Kind());
        if (mountable && !Mount(*copy, *plane)) {
            engine::Log::WarningF("{0} has no free mounting point for {1}", gameObject()->Name(),
                                  prefab->Name());
        }
        // Only Mount gives a copy a parent here, so one without a parent found no point and is
        // removed at once.
        if (!copy->transform().Parent()) engine::DestroyImmediate(copy);
    }
}

bool SpawningPointsComponent::Mount(engine::GameObject& copy, PlaneComponent& plane) {
    auto* detail = copy.GetComponent<AddingMenuItemComponent>();
    // The lookup is not checked: Spawn calls this only for kinds that have an entry.
    Points& kind = mountingPoints.find(detail->Kind())->second;
    if (kind.next < 0 || static_cast<size_t>(kind.next) >= kind.points.size()) return false;
    // The counter moves on before the null test, so an empty point costs one copy its place but
    // does not block the next.
    engine::Transform* point = kind.points[static_cast<size_t>(kind.next++)].get();
    if (!point) return false;
    copy.transform().SetParent(point, true);
    plane.Add(detail);
    detail->MountOnEnemy(reloadDelay);
    // Aligns the detail's anchor, not its own origin, with the point; the gap is measured after
    // scaling, turning and parenting.
    copy.transform().Translate(point->Position() - detail->Anchor()->Position());
    return true;
}

}  // namespace Velkor
