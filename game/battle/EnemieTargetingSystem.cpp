/*
 * Projects the main enemy's pilot to the screen on each update and puts the marker at that point,
 * clamped inside the edges. The arrow is turned by world positions instead, so it needs the
 * player's pilot too.
 */
#include "game/battle/EnemieTargetingSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {

CharacterComponent* PilotOf(const engine::Ref<PlaneComponent>& plane) {
    return plane ? plane->characterComponent.get() : nullptr;
}

}  // namespace

void EnemieTargetingSystem::OnUpdate() {
    engine::ui::Image* marker = screen ? screen->TargetingImage() : nullptr;
    if (!marker) return;
    CharacterComponent* enemy =
        game && !game->enemiesPlanes().empty() ? PilotOf(game->enemiesPlanes().front()) : nullptr;
    CharacterComponent* ours = game ? PilotOf(game->playerPlane) : nullptr;
    auto* rect = marker->gameObject()->GetComponent<engine::ui::RectTransform>();
    // Nobody to point at: no marker.
    if (!enemy || !rect || !mainCamera) {
        marker->gameObject()->SetActive(false);
        return;
    }

    glm::vec2 min, max;
    rect->WorldBounds(min, max);
    const glm::vec2 half = (max - min) * 0.5f;
    const glm::vec2 screenSize(static_cast<float>(engine::Screen::Width()),
                               static_cast<float>(engine::Screen::Height()));
    // On a screen 1920 wide with a marker 100 wide, x counts as inside between 50 and 1870.
    const glm::vec3 s = mainCamera->WorldToScreenPoint(enemy->transform().Position() + offset);
    const bool inside =
        s.x > half.x && s.x < screenSize.x - half.x && s.y > half.y && s.y < screenSize.y - half.y;
    marker->gameObject()->SetActive(!inside);
    // On a screen narrower than the marker, its centre stays in the middle.
    const glm::vec2 far = glm::max(screenSize - half, half);
    // An x of 2400 is held at 1870 on that screen. Clamping needs its low bound no higher than the
    // high one, which the maximum above ensures.
    rect->transform().SetPosition(
        {std::clamp(s.x, half.x, far.x), std::clamp(s.y, half.y, far.y), 0.0f});

    engine::ui::Image* arrow = screen->RotatingPartTargetingImage();
    if (!arrow || !ours) return;
    const glm::vec3 towards = enemy->transform().Position() - ours->transform().Position();
    // With no direction in the x-y plane there is no angle, so the arrow keeps its last one.
    if (glm::length(glm::vec2(towards)) <= 0.0f) return;
    // An enemy straight along +x gives 0 + 180 = 180 degrees.
    const float degrees = glm::degrees(std::atan2(towards.y, towards.x)) + 180.0f;
    arrow->transform().SetEulerAngles({0.0f, 0.0f, degrees});
}

}  // namespace Velkor
