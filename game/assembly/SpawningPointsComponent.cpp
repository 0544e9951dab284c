#include "game/assembly/SpawningPointsComponent.h"

#include "engine/core/Api.h"
#include "game/assembly/AttackItemComponent.h"
#include "game/assembly/GunItemComponent.h"
#include "game/assembly/PlaneComponent.h"

namespace Velkor {

void SpawningPointsComponent::Spawn(const std::vector<engine::Ref<engine::GameObject>>& templates,
                                    float scaleMultiply) {
    auto* plane = GetComponent<PlaneComponent>();
    if (!plane) return;
    plane->gunItemComponents.clear();
    plane->attackItemComponents.clear();
    for (const auto& prefab : templates) {
        if (!prefab) continue;
        engine::GameObject* copy = engine::Instantiate(*prefab);
        copy->transform().SetLocalScale(copy->transform().LocalScale() * scaleMultiply);
        copy->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, -180.0f));
        // Propellers have no mounting points on an enemy: its flight needs none.
        const bool mountable =
            copy->GetComponent<GunItemComponent>() || copy->GetComponent<AttackItemComponent>();
        if (mountable && !Mount(*copy, *plane)) {
            engine::Log::WarningF("{0} has no free mounting point for {1}", gameObject()->Name(),
                                  prefab->Name());
        }
        if (!copy->transform().Parent()) engine::DestroyImmediate(copy);
    }
}

engine::Transform* SpawningPointsComponent::NextPoint(
    std::vector<engine::Ref<engine::Transform>>& points, int& index) {
    if (index < 0 || static_cast<size_t>(index) >= points.size()) return nullptr;
    return points[static_cast<size_t>(index++)].get();
}

bool SpawningPointsComponent::Mount(engine::GameObject& copy, PlaneComponent& plane) {
    engine::Transform* point = nullptr;
    engine::Transform* anchor = &copy.transform();
    if (auto* gun = copy.GetComponent<GunItemComponent>()) {
        point = NextPoint(spawnGunPoints, spawningGunIndex);
        if (!point) return false;
        copy.transform().SetParent(point, true);
        plane.gunItemComponents.emplace_back(gun);
        gun->direction = 1.0f;
        gun->minTimeForRechanger += reloadDelay;
        gun->maxTimeForRechanger += reloadDelay;
        anchor = gun->Anchor();
    } else if (auto* saw = copy.GetComponent<AttackItemComponent>()) {
        point = NextPoint(spawnChanisawPoints, spawningChainsawIndex);
        if (!point) return false;
        copy.transform().SetParent(point, true);
        plane.attackItemComponents.emplace_back(saw);
        saw->planeIndex = plane.planeIndex;
        anchor = saw->Anchor();
    } else {
        return false;
    }
    copy.transform().Translate(point->Position() - anchor->Position());
    return true;
}

}  // namespace Velkor
