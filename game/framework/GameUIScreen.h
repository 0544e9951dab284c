/*
 * Gives game systems direct access to the widgets of one screen, so they need not search the scene
 * for them. The scene set-up passes each widget to a setter, and the matching getter returns a raw
 * pointer taken from the stored engine::Ref, so the set-up has to run before a system reads a
 * getter. The class itself never shows, moves or fills a widget; that is left to the code that
 * asks for the pointer.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/FixedJoystick.h"
#include "game/framework/UIScreen.h"

namespace Velkor {

/// The battle's screen: the steering joystick, the targeting marks and the flight tutorial's
/// pointers and sliders.
class GameUIScreen : public UIScreen {
public:
    // The getters are const because they leave the screen's references alone, yet the widget they
    // return can still be changed by the caller.
    engine::ui::Image* TutorialMovingPointerImage() const {
        return _tutorialMovingPointerImage.get();
    }
    engine::ui::Image* TutorialHelpTextImage() const { return _tutorialHelpTextImage.get(); }
    engine::ui::Image* TargetingImage() const { return _targetingImage.get(); }
    engine::ui::Image* RotatingPartTargetingImage() const {
        return _rotatingPartTargetingImage.get();
    }
    engine::ui::Image* TutorialHorizontalSliderPointerImage() const {
        return _tutorialHorizontalSliderPointerImage.get();
    }
    engine::ui::Image* TutorialVerticalSliderPointerImage() const {
        return _tutorialVerticalSliderPointerImage.get();
    }
    engine::ui::Slider* TutorialHorizontalSlider() const { return _tutorialHorizontalSlider.get(); }
    engine::ui::Slider* TutorialVerticalSlider() const { return _tutorialVerticalSlider.get(); }
    // The type needs its namespace here because the method has the same name and hides the class
    // inside this scope.
    Velkor::FixedJoystick* FixedJoystick() const { return _fixedJoystick.get(); }
    // Returned as a GameObject and not as a widget, since the active flag belongs to the object;
    // the label inside has its own getter, StalemateText.
    engine::GameObject* StalemateBanner() const { return _stalemateBanner.get(); }
    engine::GameObject* BossBar() const { return _bossBar.get(); }
    engine::GameObject* ArmingBanner() const { return _armingBanner.get(); }
    engine::ui::Text* ArmingText() const { return _armingText.get(); }
    engine::ui::Slider* BossHealth() const { return _bossHealth.get(); }
    engine::ui::Text* StalemateText() const { return _stalemateText.get(); }

    // Scene set-up.
    void SetTutorialMovingPointerImage(engine::ui::Image* v) { _tutorialMovingPointerImage = v; }
    void SetTutorialHelpTextImage(engine::ui::Image* v) { _tutorialHelpTextImage = v; }
    void SetTargetingImage(engine::ui::Image* v) { _targetingImage = v; }
    void SetRotatingPartTargetingImage(engine::ui::Image* v) { _rotatingPartTargetingImage = v; }
    void SetTutorialHorizontalSliderPointerImage(engine::ui::Image* v) {
        _tutorialHorizontalSliderPointerImage = v;
    }
    void SetTutorialVerticalSliderPointerImage(engine::ui::Image* v) {
        _tutorialVerticalSliderPointerImage = v;
    }
    void SetTutorialHorizontalSlider(engine::ui::Slider* v) { _tutorialHorizontalSlider = v; }
    void SetTutorialVerticalSlider(engine::ui::Slider* v) { _tutorialVerticalSlider = v; }
    void SetFixedJoystick(Velkor::FixedJoystick* v) { _fixedJoystick = v; }
    // Banner and label are set in one call so that ArmingText keeps belonging to the object
    // ArmingBanner returns.
    void SetArmingBanner(engine::GameObject* banner, engine::ui::Text* text) {
        _armingBanner = banner;
        _armingText = text;
    }
    // The bar is the whole object and the slider is the part that shows a value, so replacing one
    // means passing both.
    void SetBossBar(engine::GameObject* bar, engine::ui::Slider* health) {
        _bossBar = bar;
        _bossHealth = health;
    }
    void SetStalemateBanner(engine::GameObject* banner, engine::ui::Text* text) {
        _stalemateBanner = banner;
        _stalemateText = text;
    }

private:
    // Stored as engine::Ref and not as plain pointers, because a Ref can be tested after its scene
    // object has been destroyed.
    engine::Ref<engine::ui::Image> _tutorialMovingPointerImage;
    engine::Ref<engine::ui::Image> _tutorialHelpTextImage;
    engine::Ref<engine::ui::Image> _targetingImage;
    engine::Ref<engine::ui::Image> _rotatingPartTargetingImage;
    engine::Ref<engine::ui::Image> _tutorialHorizontalSliderPointerImage;
    engine::Ref<engine::ui::Image> _tutorialVerticalSliderPointerImage;
    engine::Ref<engine::ui::Slider> _tutorialHorizontalSlider;
    engine::Ref<engine::ui::Slider> _tutorialVerticalSlider;
    engine::Ref<Velkor::FixedJoystick> _fixedJoystick;
    engine::Ref<engine::GameObject> _stalemateBanner;
    engine::Ref<engine::ui::Text> _stalemateText;
    engine::Ref<engine::GameObject> _armingBanner;
    engine::Ref<engine::ui::Text> _armingText;
    engine::Ref<engine::GameObject> _bossBar;
    engine::Ref<engine::ui::Slider> _bossHealth;
};

}  // namespace Velkor
