/*
 * Keeps a line's points in a resizable list where an index outside it is ignored on writing and
 * reads as the origin.
 */
#include "engine/render/LineRenderer.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // Cast to size_t without the clamp, a negative count would become a huge size.
    positions_.resize(static_cast<size_t>(count < 0 ? 0 : count), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= PositionCount()) return;
    positions_[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return glm::vec3(0.0f);
    return positions_[static_cast<size_t>(index)];
}

}  // namespace engine
