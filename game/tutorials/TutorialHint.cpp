/*
 * Fills a hint's image and switches it on or off; the overload that takes a picture sets the
 * contents first, then hands over to the plain one.
 */
#include "game/tutorials/TutorialHint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Velkor {

void TutorialHint::Show(engine::ui::Image* image, const HintPicture& picture) {
    if (!image) return;
    if (picture.sprite) image->SetSprite(picture.sprite);
    if (auto* label = image->gameObject()->GetComponentInChildren<engine::ui::Text>(true))
        label->SetText(picture.text);
    if (engine::Transform* icon = image->transform().Find(kIconName)) {
        // Assigned even when picture.icon is empty, unlike the bubble's sprite, so an earlier
        // hint's icon does not stay.
        if (auto* iconImage = icon->gameObject()->GetComponent<engine::ui::Image>())
            iconImage->SetSprite(picture.icon);
    }
    Show(image);
}

void TutorialHint::Show(engine::ui::Image* image) {
    if (!image) return;
    image->SetEnabled(true);
    image->gameObject()->SetActive(true);
}

void TutorialHint::Hide(engine::ui::Image* image) {
    if (image) image->gameObject()->SetActive(false);
}

bool TutorialHint::Shown(const engine::ui::Image* image) {
    return image && image->IsActiveAndEnabled();
}

}  // namespace Velkor
