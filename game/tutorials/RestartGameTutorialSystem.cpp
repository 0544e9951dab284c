/*
 * Listens for the ink running out, waits, and if the check points are still unconnected shows the
 * help text and starts Moving(). That routine plays one gesture and is started again from a
 * tween's completion until countCircles reaches the limit. wasStarted lets the hint begin once,
 * and startPosPointer is saved before the first gesture because each one begins there.
 */
#include "game/tutorials/RestartGameTutorialSystem.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "game/framework/EventManager.h"

namespace Velkor {

namespace {

const glm::vec4 kGreen(0.0f, 1.0f, 0.0f, 1.0f);
const glm::vec4 kClearGreen(0.0f, 1.0f, 0.0f, 0.0f);
// Shorter than the default 0.6 s of timeToStandOnCross, so the turn to green ends before the fade
// to kClearGreen starts on the same image.
constexpr float kTurnGreen = 0.5f;

}  // namespace

engine::ui::Image* RestartGameTutorialSystem::Pointer() const {
    return screen ? screen->TutorialPointerImage() : nullptr;
}

void RestartGameTutorialSystem::OnInit() {
    if (game) game->OnInkOut.Add([this] { CheckStartTutor(); }, this);
}

void RestartGameTutorialSystem::OnDispose() {
    if (game) game->OnInkOut.RemoveOwner(this);
    StopAllCoroutines();
}

void RestartGameTutorialSystem::OnDestroy() {
    if (game) game->OnInkOut.RemoveOwner(this);
}

void RestartGameTutorialSystem::CheckStartTutor() { StartCoroutine(WaitichCheckStartTutor()); }

// The last balls of the stroke that spent the ink may still reach the check points: the hint
// waits for them.
engine::Routine RestartGameTutorialSystem::WaitichCheckStartTutor() {
    co_await engine::WaitForSeconds(timing.waitAfterInkOut);
    const EventManager* hub = EventManager::Instance();
    // Tested after the wait: if the ink-out event comes twice within it, two routines are pending,
    // and the second to wake finds wasStarted set and leaves. With no EventManager the check
    // points count as unconnected.
    if ((hub && hub->allDetailConntected) || wasStarted) co_return;
    wasStarted = true;
    engine::ui::Image* pointer = Pointer();
    if (pointer) {
        startPosPointer = pointer->transform().Position();
        TutorialHint::Show(pointer);
    }
    if (screen) TutorialHint::Show(screen->TutorialHelperTextImage(), textHelpSprite);
    StartCoroutine(Moving());
}

// With the default timings one pass takes 0.8 + 0.6 + 0.4 + 0.6 = 2.4 s, and the fade-in before
// the next adds 0.4 s.
engine::Routine RestartGameTutorialSystem::Moving() {
    engine::ui::Image* pointer = Pointer();
    if (!pointer) co_return;
    engine::Transform& hand = pointer->transform();
    hand.SetPosition(startPosPointer);
    pointer->SetColor(glm::vec4(1.0f));
    if (baseSprite) pointer->SetSprite(baseSprite);
    if (restartButtonImage)
        engine::Tween::Position(hand, restartButtonImage->transform().Position(),
                                timing.timeToMoveToItem);
    co_await engine::WaitForSeconds(timing.timeToMoveToItem);
    if (selectSprite) pointer->SetSprite(selectSprite);
    engine::Tween::Color(*pointer, kGreen, kTurnGreen);
    co_await engine::WaitForSeconds(timing.timeToStandOnCross);
    engine::Tween::Color(*pointer, kClearGreen, timing.timeToMakeInvisiblePointer);
    co_await engine::WaitForSeconds(timing.timeToMakeInvisiblePointer);
    co_await engine::WaitForSeconds(timing.timeToRestart);
    // Counted at the end of a pass: the sixth makes 6 >= 6 and closes.
    if (++countCircles >= kMostGestures) {
        Close();
        co_return;
    }
    engine::Tween::Color(*pointer, kGreen, timing.timeToShowPointer).OnComplete([this] {
        StartCoroutine(Moving());
    });
}

void RestartGameTutorialSystem::Close() {
    TutorialHint::Hide(Pointer());
    if (screen) TutorialHint::Hide(screen->TutorialHelperTextImage());
}

}  // namespace Velkor
