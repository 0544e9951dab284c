#include "game/battle/PlayerInputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/battle/PlaneFlight.h"
#include "game/framework/EventManager.h"

namespace Velkor {

namespace {

constexpr int kPlayer = 0;
// A drag is measured in screen fractions over this span; only its direction counts after.
constexpr float kDragSpan = 0.15f;

// sign(x) with sign(0) = +1.
float Sign(float x) { return x < 0.0f ? -1.0f : 1.0f; }

// The channel value of a drag component beyond the dead zone `start`, saturating beyond `end`.
// The ramp is divided by the end limit, not by the band's width: it reaches (end - start) / end
// at the limit and steps to 1 beyond it.
float Ramp(float dif, float start, float end) {
    if (std::fabs(dif) > end) return Sign(dif);
    return Sign(dif) * (std::fabs(dif) - start) / end;
}

// `value` moved towards 0 by the frame's decay, never past it.
float Decayed(float value, float rate) {
    return Sign(value) * std::fmax(std::fabs(value) - engine::Time::DeltaTime() * rate, 0.0f);
}

// Pixels as fractions of the screen (a screen of no size counts as one pixel).
glm::vec3 ScreenFraction(glm::vec2 pixels) {
    return {pixels.x / static_cast<float>(std::max(engine::Screen::Width(), 1)),
            pixels.y / static_cast<float>(std::max(engine::Screen::Height(), 1)), 0.0f};
}

}  // namespace

void PlayerInputSystem::OnInit() {
    if (screen && screen->FixedJoystick())
        screen->FixedJoystick()->gameObject()->SetActive(tuning.showJoystick);
}

void PlayerInputSystem::OnUpdate() {
    GetMousePoints();
    EventManager* hub = EventManager::Instance();
    if (!hub) return;
    glm::vec3 drag = (mouseCurrentPoint - mouseStartPoint) / kDragSpan;
    const float length = glm::length(drag);
    drag = length > 0.0f ? drag / length : glm::vec3(0.0f);
    if (isPointed) {
        PlaneFlight::SetChannel(hub->normalVerticalSpeed, kPlayer, CheckVertical(drag.y));
        PlaneFlight::SetChannel(hub->normalHorisontalSpeed, kPlayer, CheckHorisontal(drag.x));
    } else {
        PlaneFlight::SetChannel(hub->normalVerticalSpeed, kPlayer, DecreaseVertical());
        PlaneFlight::SetChannel(hub->normalHorisontalSpeed, kPlayer, DecreaseHorisontal());
    }
}

void PlayerInputSystem::GetMousePoints() {
    const glm::vec3 current = ScreenFraction(engine::Input::MousePosition());
    if (engine::Input::GetMouseButtonDown(0)) {
        isPointed = true;
        mouseStartPoint = current;
    }
    if (engine::Input::GetMouseButtonUp(0)) isPointed = false;
    mouseCurrentPoint = current;
}

float PlayerInputSystem::CheckVertical(float dif) {
    EventManager* hub = EventManager::Instance();
    differenceY = dif;
    if (hub->blockVerticalSpeed) {
        dif = std::fmax(0.0f, dif);
        differenceY = dif;
    }
    if (std::fabs(dif) < tuning.startVerticalLimit) {
        hub->EndVerticalFly(kPlayer);
        return DecreaseVertical();
    }
    hub->StartVerticalFly(kPlayer);
    return Ramp(differenceY, tuning.startVerticalLimit, tuning.endVerticalLimit);
}

float PlayerInputSystem::CheckHorisontal(float dif) {
    differenceX = dif;
    if (std::fabs(dif) < tuning.startHorizontalLimit) return DecreaseHorisontal();
    return Ramp(dif, tuning.startHorizontalLimit, tuning.endHorizontalLimit);
}

float PlayerInputSystem::DecreaseVertical() const {
    return Decayed(PlaneFlight::Channel(EventManager::Instance()->normalVerticalSpeed, kPlayer),
                   tuning.decreasingSpeed);
}

float PlayerInputSystem::DecreaseHorisontal() const {
    return Decayed(PlaneFlight::Channel(EventManager::Instance()->normalHorisontalSpeed, kPlayer),
                   tuning.decreasingSpeed);
}

}  // namespace Velkor
