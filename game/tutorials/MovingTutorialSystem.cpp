#include "game/tutorials/MovingTutorialSystem.h"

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
    TutorialHint::Show(screen->TutorialMovingPointerImage());
}

void MovingTutorialSystem::OnUpdate() {
    if (!wasFinished && engine::Input::GetMouseButtonDown(0)) FinishTutorial();
}

void MovingTutorialSystem::FinishTutorial() {
    wasFinished = true;
    if (!screen) return;
    TutorialHint::Hide(screen->TutorialHelpTextImage());
    TutorialHint::Hide(screen->TutorialMovingPointerImage());
    HideSliders();
}

void MovingTutorialSystem::HideSliders() {
    for (engine::ui::Slider* slider :
         {screen->TutorialHorizontalSlider(), screen->TutorialVerticalSlider()}) {
        if (slider) slider->gameObject()->SetActive(false);
    }
}

}  // namespace Velkor
