/*
 * Stores the flight data in the scene parts, builds the battle screen next to the drawing screen
 * and sets it up for flight. The canvas is found as the drawing screen's parent, so that screen
 * must already be built and attached.
 */
#include "game/scene/FlightBuilder.h"

#include "game/scene/GameSceneParts.h"
#include "game/scene/GameScreenLayout.h"

namespace Velkor {

namespace {

// Accepts null, so a widget that the screen lacks is skipped.
void Hide(engine::Component* widget) {
    if (widget) widget->gameObject()->SetActive(false);
}

}  // namespace

void FlightBuilder::Build(const FlightData& data, GameSceneParts& parts) {
    parts.flight.data = data;
    // The battle screen sits on the canvas beside the drawing screen.
    engine::Transform* canvas = parts.drawing.screen->transform().Parent();
    GameUIScreen* screen = Screens::BuildGameScreen(canvas);
    parts.flight.screen = screen;
    screen->useBackground = false;
    // The help bubble's face is the image; its shadow is a sibling, so the bubble goes whole.
    if (engine::ui::Image* help = screen->TutorialHelpTextImage()) {
        engine::Transform* bubble = help->transform().Parent();
        (bubble ? bubble->gameObject() : help->gameObject())->SetActive(false);
    }
    // The casts give images and sliders one common pointer type, which a braced list in a range
    // loop needs.
    for (engine::Component* hint :
         {static_cast<engine::Component*>(screen->TutorialMovingPointerImage()),
          static_cast<engine::Component*>(screen->TutorialHorizontalSliderPointerImage()),
          static_cast<engine::Component*>(screen->TutorialVerticalSliderPointerImage()),
          static_cast<engine::Component*>(screen->TutorialHorizontalSlider()),
          static_cast<engine::Component*>(screen->TutorialVerticalSlider())}) {
        Hide(hint);
    }
    engine::ui::Image* marker = screen->TargetingImage();
    engine::ui::Image* arrow = screen->RotatingPartTargetingImage();
    if (marker && arrow) {
        // Reparented before it is centred: an anchored position is measured from the parent, so
        // {0, 0} then means the marker's own anchor point.
        arrow->transform().SetParent(&marker->transform(), false);
        if (auto* rect = arrow->gameObject()->GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

}  // namespace Velkor
