/*
 * Switches a content object and its side elements; a missing one is skipped.
 */
#include "game/framework/UIScreen.h"

#include "engine/core/Transform.h"

namespace Velkor {

void UIScreen::Awake() {
    if (getScreenFromChild && transform().ChildCount() > 0) {
        screen = transform().GetChild(0)->gameObject();
    }
}

void UIScreen::Open() {
    for (auto& element : elementsToHideOnOpen) {
        if (element) element->SetActive(false);
    }
    // Comes last, so content that is also listed in elementsToHideOnOpen still ends up on.
    if (screen) screen->SetActive(true);
}

void UIScreen::Close() {
    for (auto& element : elementsToShowOnHide) {
        if (element) element->SetActive(true);
    }
    if (screen) screen->SetActive(false);
}

}  // namespace Velkor
