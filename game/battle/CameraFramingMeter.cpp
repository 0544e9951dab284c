#include "game/battle/CameraFramingMeter.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {

// The box in the viewport's 0..1 square that the drawn parts span.
struct ViewBox {
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};

    void Add(glm::vec3 viewport) {
        if (viewport.z <= 0.0f) return;  // behind the camera: not drawn
        min = glm::min(min, glm::vec2(viewport));
        max = glm::max(max, glm::vec2(viewport));
    }
    // The height of the part inside the frame; nothing when it lies beside or outside it.
    float HeightInFrame() const {
        const glm::vec2 low = glm::max(min, glm::vec2(0.0f));
        const glm::vec2 high = glm::min(max, glm::vec2(1.0f));
        if (high.x <= low.x || high.y <= low.y) return 0.0f;
        return high.y - low.y;
    }
};

// Every corner of the mesh's box of each drawn renderer on `object` and below it.
void AddDrawn(const engine::Camera& camera, const engine::GameObject& object, ViewBox& box) {
    if (!object.ActiveInHierarchy()) return;
    for (const engine::MeshRenderer* renderer :
         object.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!renderer->Enabled() || !renderer->mesh) continue;
        const engine::Bounds bounds = renderer->mesh->GetBounds();
        const glm::mat4& toWorld = renderer->transform().LocalToWorldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                 corner & 4 ? 1.0f : -1.0f};
            const glm::vec4 local(bounds.center + sign * bounds.extents, 1.0f);
            box.Add(camera.WorldToViewportPoint(glm::vec3(toWorld * local)));
        }
    }
}

bool InsideFrame(glm::vec3 viewport) {
    return viewport.z > 0.0f && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f &&
           viewport.y <= 1.0f;
}

double Share(double sum, std::uint64_t frames) {
    return frames ? sum / static_cast<double>(frames) : 0.0;
}

}  // namespace

CameraFramingMeter::InFrame CameraFramingMeter::Measure(const engine::Camera& camera,
                                                        const PlaneComponent& plane) {
    const CharacterComponent* pilot = plane.characterComponent.get();
    if (!pilot) return {};
    ViewBox box;
    for (const auto& ball : plane.ballsComponents)
        if (ball) AddDrawn(camera, *ball->gameObject(), box);
    AddDrawn(camera, *pilot->gameObject(), box);
    return {box.HeightInFrame(),
            InsideFrame(camera.WorldToViewportPoint(pilot->transform().Position()))};
}

void CameraFramingMeter::Sample(const engine::Camera& camera, const PlaneComponent* player,
                                const PlaneComponent* enemy) {
    const InFrame mine = player ? Measure(camera, *player) : InFrame{};
    const InFrame theirs = enemy ? Measure(camera, *enemy) : InFrame{};
    ++frames_;
    playerHeight_ += mine.heightShare;
    enemyHeight_ += theirs.heightShare;
    playerOff_ += !mine.pilotOnScreen;
    enemyOff_ += !theirs.pilotOnScreen;
}

CameraFramingMeter::Figures CameraFramingMeter::Result() const {
    return {frames_, Share(playerHeight_, frames_), Share(enemyHeight_, frames_),
            Share(static_cast<double>(playerOff_), frames_),
            Share(static_cast<double>(enemyOff_), frames_)};
}

std::string CameraFramingMeter::Line(int level, const Figures& figures) {
    char line[192];
    std::snprintf(line, sizeof line,
                  "framing level %d  frames %llu  player height %.1f %%  enemy height %.1f %%  "
                  "player off-screen %.1f %%  enemy off-screen %.1f %%",
                  level, static_cast<unsigned long long>(figures.frames),
                  100.0 * figures.playerHeight, 100.0 * figures.enemyHeight,
                  100.0 * figures.playerOffScreen, 100.0 * figures.enemyOffScreen);
    return line;
}

}  // namespace Velkor
