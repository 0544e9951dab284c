#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/UIScreen.h"

namespace Velkor {

/// The drawing state's screen: tutorial pointer and hint, the ball budget slider, the markers of
/// the objects the hull must reach, the detail menu, the start button and the enemy preview.
class DrawingUIScreen : public UIScreen {
public:
    engine::ui::Image* TutorialPointerImage() const { return _tutorialPointerImage.get(); }
    engine::ui::Image* TutorialHelperTextImage() const { return _tutorialHelperTextImage.get(); }
    engine::ui::Slider* BallCountSlider() const { return _ballCountSlider.get(); }
    engine::Transform* CheckConnectionParent() const { return _checkConnectionParent.get(); }
    engine::Transform* ItemsContainer() const { return _itemsContainer.get(); }
    engine::ui::Button* StartGameButton() const { return _startGameButton.get(); }
    /// Shows a camera's render target (the enemy machine turning on its stand).
    engine::ui::RawImage* EnemieRawImage() const { return _enemieRawImage.get(); }
    engine::ui::Text* BotText() const { return _botText.get(); }

    // Scene set-up.
    void SetTutorialPointerImage(engine::ui::Image* v) { _tutorialPointerImage = v; }
    void SetTutorialHelperTextImage(engine::ui::Image* v) { _tutorialHelperTextImage = v; }
    void SetBallCountSlider(engine::ui::Slider* v) { _ballCountSlider = v; }
    void SetCheckConnectionParent(engine::Transform* v) { _checkConnectionParent = v; }
    void SetItemsContainer(engine::Transform* v) { _itemsContainer = v; }
    void SetStartGameButton(engine::ui::Button* v) { _startGameButton = v; }
    void SetEnemieRawImage(engine::ui::RawImage* v) { _enemieRawImage = v; }
    void SetBotText(engine::ui::Text* v) { _botText = v; }

private:
    engine::Ref<engine::ui::Image> _tutorialPointerImage;
    engine::Ref<engine::ui::Image> _tutorialHelperTextImage;
    engine::Ref<engine::ui::Slider> _ballCountSlider;
    engine::Ref<engine::Transform> _checkConnectionParent;
    engine::Ref<engine::Transform> _itemsContainer;
    engine::Ref<engine::ui::Button> _startGameButton;
    engine::Ref<engine::ui::RawImage> _enemieRawImage;
    engine::Ref<engine::ui::Text> _botText;
};

}  // namespace Velkor
