#include "game/tutorials/TutorialPointer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace Velkor {

glm::vec2 TutorialPointer::Inside(glm::vec2 projected, bool behind, glm::vec2 size,
                                  glm::vec2 screen) {
    const glm::vec2 half = size * 0.5f;
    glm::vec2 p = projected;
    if (behind) {
        // Projected through the camera a point behind it lands mirrored: it goes to the edge on
        // the side it really is.
        const float middle = static_cast<float>(static_cast<int>(screen.x) / 2);
        p.x = p.x < middle ? screen.x - half.x : half.x;
    }
    // On a screen smaller than the pointer, its centre stays in the middle.
    const glm::vec2 far = glm::max(screen - half, half);
    return {std::clamp(p.x, half.x, far.x), std::clamp(p.y, half.y, far.y)};
}

glm::vec2 TutorialPointer::Aim(const engine::Camera& camera, glm::vec3 world, glm::vec2 size) {
    const glm::vec3 onScreen = camera.WorldToScreenPoint(world);
    const bool behind = glm::dot(world - camera.transform().Position(), camera.Forward()) < 0.0f;
    const glm::vec2 screen(static_cast<float>(engine::Screen::Width()),
                           static_cast<float>(engine::Screen::Height()));
    return Inside(glm::vec2(onScreen), behind, size, screen);
}

glm::vec2 TutorialPointer::PixelSize(engine::ui::Image& image) {
    glm::vec2 min, max;
    image.rectTransform().WorldBounds(min, max);
    return max - min;
}

void TutorialPointer::Place(engine::ui::Image& pointer, const engine::Camera& camera,
                            glm::vec3 world) {
    const glm::vec2 at = Aim(camera, world, PixelSize(pointer));
    pointer.transform().SetPosition({at.x, at.y, 0.0f});
}

}  // namespace Velkor
