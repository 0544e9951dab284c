/*
 * Plays a looping hand gesture over the drawing screen. The connected event leads to Activate,
 * which shows the hint, fixes the gesture's end point and starts the fade-in. When the fade
 * completes it starts the Moving coroutine, and Moving ends by starting the next fade, so the two
 * hand over to each other until the gesture limit. Close only hides the images; the loop keeps
 * running, and the close flag makes it hide them again at each step.
 */
#include "game/tutorials/AddingDetailsTutorialSystem.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "game/assembly/ItemDragHandlerComponent.h"
#include "game/framework/EventManager.h"
#include "game/machine/BallComponent.h"
#include "game/machine/PlaneComponent.h"
#include "game/tutorials/TutorialPointer.h"

namespace Velkor {

namespace {

// White like the opaque end colour of the fade-in, so the fades change only the alpha.
const glm::vec4 kClear(1.0f, 1.0f, 1.0f, 0.0f);

}  // namespace

engine::ui::Image* AddingDetailsTutorialSystem::Pointer() const {
    return screen ? screen->TutorialPointerImage() : nullptr;
}

void AddingDetailsTutorialSystem::OnInit() {
    if (EventManager* hub = EventManager::Instance())
        hub->OnAllDetailsConnected.Add([this] { Activate(); }, this);
}

void AddingDetailsTutorialSystem::OnDispose() {
    Unsubscribe();
    // A gesture suspended in one of its waits would otherwise resume after the level was disposed
    // of.
    StopAllCoroutines();
}

void AddingDetailsTutorialSystem::OnDestroy() { Unsubscribe(); }

void AddingDetailsTutorialSystem::Unsubscribe() {
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnAllDetailsConnected.RemoveOwner(this);
        hub->OnItemRemoved.RemoveOwner(this);
    }
}

void AddingDetailsTutorialSystem::Activate() {
    if (wasActivated) return;
    // Set before anything is subscribed or started, so a repeated event cannot add a second
    // handler or a second gesture loop.
    wasActivated = true;
    showPointer = true;
    if (screen) TutorialHint::Show(screen->TutorialHelperTextImage(), _helpTextSprite);
    // The first detail that leaves the menu for the hull ends the hint.
    EventManager::Instance()->OnItemRemoved.Add(
        [this](IAddingMenuItem*) {
            Close();
            close = true;
        },
        this);
    if (engine::ui::Image* pointer = Pointer()) {
        // Made transparent before it is shown, so the pointer does not flash up ahead of its
        // fade-in.
        pointer->SetColor(kClear);
        if (baseSprite) pointer->SetSprite(baseSprite);
        TutorialHint::Show(pointer);
    }
    FindBallPos();
    StartChangeColor();
}

// The most recently placed ball of the player's machine, on screen.
void AddingDetailsTutorialSystem::FindBallPos() {
    engine::ui::Image* pointer = Pointer();
    if (!pointer || !camera || !game || !game->playerPlane) return;
    const engine::Transform& machine = game->playerPlane->transform();
    // Counts down from the last child, because the newest one sits at the end: three children are
    // visited as 2, 1, 0, and a machine without children skips the loop.
    for (int i = machine.ChildCount(); i-- > 0;) {
        const engine::GameObject* child = machine.GetChild(i)->gameObject();
        if (!child->ActiveInHierarchy() || !child->GetComponent<BallComponent>()) continue;
        // Aim keeps the whole pointer on screen: one 100 pixels wide on a screen of 1080 gets an x
        // between 50 and 1030. The point is found once per activation and reused by every gesture.
        const glm::vec2 at = TutorialPointer::Aim(*camera, child->transform().Position(),
                                                  TutorialPointer::PixelSize(*pointer));
        topRightBallPosInUI = {at.x, at.y, 0.0f};
        return;
    }
}

void AddingDetailsTutorialSystem::StartChangeColor() {
    engine::ui::Image* pointer = Pointer();
    if (!pointer) return;
    engine::Tween::Color(*pointer, glm::vec4(1.0f), timing.timeToShowPointer).OnComplete([this] {
        StartCoroutine(Moving());
    });
}

std::optional<glm::vec3> AddingDetailsTutorialSystem::FirstSlot() const {
    engine::Transform* menu = screen ? screen->ItemsContainer() : nullptr;
    if (!menu) return std::nullopt;
    const auto slots = menu->gameObject()->GetComponentsInChildren<ItemDragHandlerComponent>();
    if (slots.empty()) return std::nullopt;
    return slots.front()->transform().Position();
}

engine::Routine AddingDetailsTutorialSystem::Moving() {
    // After a detail was attached the gesture plays on out of sight; each step hides it again.
    engine::ui::Image* pointer = Pointer();
    if (!pointer) co_return;
    engine::Transform& hand = pointer->transform();
    if (close) Close();
    // The slot is looked up anew on each pass, since the menu's contents may have changed since
    // the last one.
    if (const std::optional<glm::vec3> slot = FirstSlot())
        engine::Tween::Position(hand, *slot, timing.timeToMoveToItem);
    else
        Close();
    // The tween runs on its own; waiting for the same time lets the hand arrive before the sprite
    // changes to the pressed finger.
    co_await engine::WaitForSeconds(timing.timeToMoveToItem);
    if (close) Close();
    if (selectSprite) pointer->SetSprite(selectSprite);
    co_await engine::WaitForSeconds(timing.timeToStandOnItem);
    if (close) Close();
    engine::Tween::Position(hand, topRightBallPosInUI, timing.timeToMoveToBall);
    co_await engine::WaitForSeconds(timing.timeToMoveToBall);
    if (close) Close();
    if (baseSprite) pointer->SetSprite(baseSprite);
    co_await engine::WaitForSeconds(timing.timeToStandOnBall);
    if (close) Close();
    engine::Tween::Color(*pointer, kClear, timing.timeToMakeInvisiblePointer);
    co_await engine::WaitForSeconds(timing.timeToMakeInvisiblePointer);
    if (close) Close();
    co_await engine::WaitForSeconds(timing.timeToRestart);
    if (close) Close();
    // Counted at the end of a pass: the first five passes start another fade-in, the sixth brings
    // the count to 6 and closes the hint.
    if (++countCircles >= kMostGestures)
        Close();
    else
        StartChangeColor();
}

void AddingDetailsTutorialSystem::Close() {
    showPointer = false;
    if (!screen) return;
    TutorialHint::Hide(screen->TutorialHelperTextImage());
    TutorialHint::Hide(screen->TutorialPointerImage());
}

}  // namespace Velkor
