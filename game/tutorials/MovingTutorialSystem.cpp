/*
 * Sets the hint up in OnInit, then polls the mouse button on each update until the first press
 * runs FinishTutorial. The wasFinished flag gates both the set-up and the polling, so a later
 * OnInit only clears the slider pointers' colour and hides the sliders again.
 */
#include "game/tutorials/MovingTutorialSystem.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace Velkor {

void MovingTutorialSystem::OnInit() {
    if (!screen) return;
    for (engine::ui::Image* pointer : {screen->TutorialHorizontalSliderPointerImage(),
                                       screen->TutorialVerticalSliderPointerImage()}) {
        if (pointer) pointer->SetColor(glm::vec4(0.0f));
    }
    HideSliders();
    if (wasFinished) return;
    TutorialHint::Show(screen->TutorialHelpTextImage(), _helpTextSprite);
    if (engine::ui::Image* hand = screen->TutorialMovingPointerImage()) {
        TutorialHint::Show(hand);
        // The hand drags to and fro, as the finger should.
        if (dragSprite) hand->SetSprite(dragSprite);
        engine::Transform& t = hand->transform();
        // The target is an offset from where the hand stands, so it swings between x and x + 160,
        // 0.8 s each way. The endless loop (-1) has to be stopped by the KillAll in
        // FinishTutorial.
        engine::Tween::LocalPosition(t, t.LocalPosition() + glm::vec3(kDragReach, 0.0f, 0.0f),
                                     kDragSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
    }
}

void MovingTutorialSystem::OnUpdate() {
    if (!wasFinished && engine::Input::GetMouseButtonDown(0)) FinishTutorial();
}

void MovingTutorialSystem::FinishTutorial() {
    // Set before the screen check, so the tutorial counts as finished even without a screen.
    wasFinished = true;
    if (!screen) return;
    TutorialHint::Hide(screen->TutorialHelpTextImage());
    if (engine::ui::Image* hand = screen->TutorialMovingPointerImage()) {
        engine::Tween::KillAll(&hand->transform());
        TutorialHint::Hide(hand);
    }
    HideSliders();
}

void MovingTutorialSystem::HideSliders() {
    for (engine::ui::Slider* slider :
         {screen->TutorialHorizontalSlider(), screen->TutorialVerticalSlider()}) {
        if (slider) slider->gameObject()->SetActive(false);
    }
}

}  // namespace Velkor
