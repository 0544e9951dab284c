/*
 * Shows how to draw by tracing sample curves with a pointer at their tip. Two activities run side
 * by side: the ShowTrajectory coroutine extends the lines and leaves its newest point in
 * lastPointPosition, while OnUpdate puts the pointer on that point and counts circles. The circle
 * count in turn ends the drawing loop. CloseTutorial stops both, on a click, at the circle limit
 * or once the player has progressed far enough.
 */
#include "game/tutorials/DrawingTutorialSystem.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/tutorials/TutorialPointer.h"

namespace Velkor {

engine::ui::Image* DrawingTutorialSystem::Pointer() const {
    return screen ? screen->TutorialPointerImage() : nullptr;
}

void DrawingTutorialSystem::OnInit() {
    // Line drawing starts right away, while the speed that counts circles ramps up only after the
    // pointer has faded in.
    CheckShowingTrajectory();
    if (screen) TutorialHint::Show(screen->TutorialHelperTextImage(), _helpTextSprite);
    engine::ui::Image* pointer = Pointer();
    if (!pointer) return;
    if (baseSprite) pointer->SetSprite(baseSprite);
    pointer->SetColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    TutorialHint::Show(pointer);
    engine::Tween::Color(*pointer, glm::vec4(1.0f), timing.timeToShowPointer).OnComplete([this] {
        StartMoving();
    });
}

void DrawingTutorialSystem::OnDispose() { StopAllCoroutines(); }

void DrawingTutorialSystem::CheckShowingTrajectory() {
    // With demonstrationLevels at 3, players with 0 to 2 completed levels see the lines. Without a
    // player record they are hidden.
    demonstrating = player && player->completedLevelCount < timing.demonstrationLevels;
    if (demonstrating)
        StartCoroutine(ShowTrajectory());
    else
        HideLines();
}

void DrawingTutorialSystem::StartMoving() {
    if (engine::ui::Image* pointer = Pointer(); pointer && selectSprite)
        pointer->SetSprite(selectSprite);
    // Speed grows with the ramp: halfway through, at 0.5, it is half of movingSpeed.
    engine::Tween::Number(0.0f, 1.0f, timing.timeToStartMoving, [this](float ramp) {
        currentSpeed = timing.movingSpeed * ramp;
    }).SetTarget(this);
}

engine::Routine DrawingTutorialSystem::ShowTrajectory() {
    const int points = timing.countPointsToDrawTrajectory;
    // Spreads one curve over drawLineTime: 50 points in 2 seconds means a wait of 0.04 seconds
    // after each.
    const float step = timing.drawLineTime / static_cast<float>(points);
    // The only wait is inside the point loop, so a repeating pass relies on at least one curve
    // with a line entry and a point count above zero. With no curves, the single pass just empties
    // the lines.
    do {
        // Every pass draws the lines again from nothing.
        for (const auto& line : lineRenderers) {
            if (line) line->SetPositionCount(0);
        }
        for (size_t c = 0; c < curves.size() && c < lineRenderers.size(); ++c) {
            const float length = curves[c].Length();
            // For 4 points on a curve of length 8, the points lie at distances 0, 2, 4 and 6.
            for (int k = 0; k < points; ++k) {
                // The last point lies one step short of the curve's end.
                const float along = static_cast<float>(k) / static_cast<float>(points) * length;
                const glm::vec3 point =
                    curves[c].PointAtDistance(along) + glm::vec3(0, 0, lineDepth);
                if (engine::LineRenderer* line = lineRenderers[c].get()) {
                    line->SetPositionCount(k + 1);
                    line->SetPosition(k, point);
                }
                // Hands the tip to OnUpdate, including the depth offset, even when this curve's
                // line is missing.
                lastPointPosition = point;
                co_await engine::WaitForSeconds(step);
            }
            ++curvesDrawn;
        }
    } while (countCircles < kMostCircles && !curves.empty());
}

void DrawingTutorialSystem::OnUpdate() {
    if (!showPointer) return;
    if (engine::Input::GetMouseButtonDown(0)) CloseTutorial();
    MovePointer(lastPointPosition);
    AimPointer();
}

void DrawingTutorialSystem::MovePointer(glm::vec3 position) {
    // This distance only measures laps; where the pointer goes depends on the position passed in.
    distance += engine::Time::DeltaTime() * currentSpeed;
    const float lap = lapCurve < curves.size() ? curves[lapCurve].Length() : 0.0f;
    if (distance >= lap) {
        distance = 0.0f;
        ++countCircles;
        // Laps take the curves in turn: with 2 curves, circle 3 is measured on curve 1. Without
        // curves the lap length is 0, so every update counts as a circle.
        if (!curves.empty()) lapCurve = static_cast<size_t>(countCircles) % curves.size();
        if (countCircles == kMostCircles) CloseTutorial();
    }
    // Checked on each update: the demonstration ends when the used balls equal the available ones
    // or all details were connected.
    if (game &&
        (game->usedBallsCount == game->availableBallsCount || game->allDetailsWereConnected))
        CloseTutorial();
    currentPos = position;
}

void DrawingTutorialSystem::AimPointer() {
    engine::ui::Image* pointer = Pointer();
    if (pointer && camera) TutorialPointer::Place(*pointer, *camera, currentPos);
}

// Clearing showPointer makes OnUpdate return early from the next frame on; the update that called
// this still finishes.
void DrawingTutorialSystem::CloseTutorial() {
    showPointer = false;
    TutorialHint::Hide(Pointer());
    if (screen) TutorialHint::Hide(screen->TutorialHelperTextImage());
    HideLines();
    // The lines are out of sight for good: no need to go on drawing them.
    StopAllCoroutines();
}

void DrawingTutorialSystem::HideLines() {
    for (const auto& line : lineRenderers) {
        if (line) line->gameObject()->SetActive(false);
    }
}

}  // namespace Velkor
