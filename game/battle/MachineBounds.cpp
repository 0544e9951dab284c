#include "game/battle/MachineBounds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {

using Box = MachineBounds::Box;

// How far beyond the balls and the pilot a joined object (a foot, a propeller) may reach.
constexpr float kJoinedReach = 2.0f;

bool Overlap(const Box& a, const Box& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

// A renderer's world box: a ball by its sphere (a box turned with the ball would overstate it),
// anything else by its mesh's box turned into world axes.
Box RendererBox(const engine::MeshRenderer& renderer) {
    const engine::Bounds local = renderer.mesh->GetBounds();
    const glm::mat4& toWorld = renderer.transform().LocalToWorldMatrix();
    const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(local.center, 1.0f));
    glm::vec3 half;
    if (renderer.mesh->IsSphere()) {
        const glm::vec3 scale = renderer.transform().LossyScale();
        half =
            glm::vec3(0.5f * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
    } else {
        const glm::mat3 axes(toWorld);
        for (int i = 0; i < 3; ++i)
            half[i] = std::abs(axes[0][i]) * local.extents.x +
                      std::abs(axes[1][i]) * local.extents.y +
                      std::abs(axes[2][i]) * local.extents.z;
    }
    return {centre - half, centre + half};
}

void AddDrawn(const engine::GameObject& object, std::optional<Box>& box) {
    if (!object.ActiveInHierarchy()) return;
    for (const engine::MeshRenderer* renderer :
         object.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!renderer->Enabled() || !renderer->mesh) continue;
        const Box part = RendererBox(*renderer);
        box = box ? box->Union(part) : part;
    }
}

}  // namespace

std::optional<Box> MachineBounds::Of(const PlaneComponent& plane) {
    std::optional<Box> box;
    for (const auto& ball : plane.ballsComponents)
        if (ball) AddDrawn(*ball->gameObject(), box);
    if (const CharacterComponent* pilot = plane.characterComponent.get())
        AddDrawn(*pilot->gameObject(), box);
    if (!box) return box;
    // Joined objects stand on the hull's edge; one that fell off is soon far from it.
    const Box near{box->min - glm::vec3(kJoinedReach), box->max + glm::vec3(kJoinedReach)};
    for (const auto& joined : plane.spawningObjectComponents) {
        if (!joined) continue;
        std::optional<Box> part;
        AddDrawn(*joined->gameObject(), part);
        if (part && Overlap(*part, near)) box = box->Union(*part);
    }
    return box;
}

glm::vec3 MachineBounds::FrameOffset(const Box& box, glm::vec3 from, float fieldOfView,
                                     float aspect, float margin, float closest) {
    const glm::vec3 half = 0.5f * box.Size() + glm::vec3(margin, margin, 0.0f);
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // The box stands in the plane of the fight: its near face, not its middle, must fit.
    const float distance =
        std::max({half.y / tanHalf, half.x / (tanHalf * aspect), closest - half.z}) + half.z;
    const glm::vec3 centre = box.Centre();
    return {centre.x - from.x, centre.y - from.y, centre.z - from.z - distance};
}

}  // namespace Velkor
