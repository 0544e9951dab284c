/*
 * Projects a machine's world box through the camera and totals, frame by frame, how much of the
 * view it covers. Sample runs Measure for the player and the enemy and adds both to running sums;
 * Result divides the sums by the frame count, and Line prints the shares as percentages. Measure
 * touches no state, so it can be called alone without changing the totals.
 */
#include "game/battle/CameraFramingMeter.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/render/Camera.h"
#include "game/battle/MachineBounds.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {

// The box in the viewport's 0..1 square that the drawn parts span.
struct ViewBox {
    // Starts inside out, so the first corner added sets both ends. A box that got no corner stays
    // inside out and has no height in the frame.
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};
    bool behind = false;

    void Add(glm::vec3 viewport) {
        if (viewport.z <= 0.0f) {  // behind the camera: not drawn
            behind = true;
            return;
        }
        min = glm::min(min, glm::vec2(viewport));
        max = glm::max(max, glm::vec2(viewport));
    }
    // The height of the part inside the frame; nothing when it lies beside or outside it.
    float HeightInFrame() const {
        // Clips the span to the frame before measuring: a machine from 0.6 to 1.3 in y counts as
        // 0.6 to 1, a height of 0.4.
        const glm::vec2 low = glm::max(min, glm::vec2(0.0f));
        const glm::vec2 high = glm::min(max, glm::vec2(1.0f));
        if (high.x <= low.x || high.y <= low.y) return 0.0f;
        return high.y - low.y;
    }
    // An empty box passes this test too, because its min is huge and its max hugely negative.
    // Callers must therefore check `behind` as well, as Measure does.
    bool InsideFrame() const {
        return glm::all(glm::greaterThanEqual(min, glm::vec2(0.0f))) &&
               glm::all(glm::lessThanEqual(max, glm::vec2(1.0f)));
    }
};

// The corners of the machine's world box, through the camera.
ViewBox Project(const engine::Camera& camera, const MachineBounds::Box& world) {
    ViewBox box;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the index choose max or min on x, y and z: corner 5 (binary 101) is
        // max x, min y, max z.
        const glm::vec3 point{corner & 1 ? world.max.x : world.min.x,
                              corner & 2 ? world.max.y : world.min.y,
                              corner & 4 ? world.max.z : world.min.z};
        box.Add(camera.WorldToViewportPoint(point));
    }
    return box;
}

bool InsideFrame(glm::vec3 viewport) {
    return viewport.z > 0.0f && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f &&
           viewport.y <= 1.0f;
}

// With no frames sampled the share is 0 rather than the result of dividing by zero.
double Share(double sum, std::uint64_t frames) {
    return frames ? sum / static_cast<double>(frames) : 0.0;
}

}  // namespace

CameraFramingMeter::InFrame CameraFramingMeter::Measure(const engine::Camera& camera,
                                                        const PlaneComponent& plane) {
    const CharacterComponent* pilot = plane.characterComponent.get();
    if (!pilot) return {};
    const std::optional<MachineBounds::Box> world = MachineBounds::Of(plane);
    if (!world) return {};
    const ViewBox box = Project(camera, *world);
    // The pilot's centre is tested apart from the box, so a pilot can be on screen while part of
    // its machine is cut off.
    return {box.HeightInFrame(),
            InsideFrame(camera.WorldToViewportPoint(pilot->transform().Position())),
            !box.behind && box.InsideFrame()};
}

void CameraFramingMeter::Sample(const engine::Camera& camera, const PlaneComponent* player,
                                const PlaneComponent* enemy) {
    // A missing machine adds no height and counts as off-screen; a missing player counts as cut as
    // well.
    const InFrame mine = player ? Measure(camera, *player) : InFrame{};
    const InFrame theirs = enemy ? Measure(camera, *enemy) : InFrame{};
    ++frames_;
    playerHeight_ += mine.heightShare;
    enemyHeight_ += theirs.heightShare;
    // The negated flag adds 1 for a frame with the pilot outside and 0 otherwise.
    playerOff_ += !mine.pilotOnScreen;
    enemyOff_ += !theirs.pilotOnScreen;
    playerCut_ += !mine.whole;
}

CameraFramingMeter::Figures CameraFramingMeter::Result() const {
    return {frames_,
            Share(playerHeight_, frames_),
            Share(enemyHeight_, frames_),
            Share(static_cast<double>(playerOff_), frames_),
            Share(static_cast<double>(enemyOff_), frames_),
            Share(static_cast<double>(playerCut_), frames_)};
}

std::string CameraFramingMeter::Line(int level, const Figures& figures) {
    char line[224];
    // The size limit makes snprintf cut an overlong line instead of writing past the buffer.
    // Shares become percentages here, so 0.25 prints as 25.0.
    std::snprintf(line, sizeof line,
                  "framing level %d  frames %llu  player height %.1f %%  enemy height %.1f %%  "
                  "player off-screen %.1f %%  enemy off-screen %.1f %%  player cut %.1f %%",
                  level, static_cast<unsigned long long>(figures.frames),
                  100.0 * figures.playerHeight, 100.0 * figures.enemyHeight,
                  100.0 * figures.playerOffScreen, 100.0 * figures.enemyOffScreen,
                  100.0 * figures.playerCut);
    return line;
}

}  // namespace Velkor
