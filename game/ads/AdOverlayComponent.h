#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Orvane {

/// Draws the simulated mediation service on the screen: the full-screen ad while one plays
/// ("Video" or the interstitial's title, a countdown, a progress bar, a hint and the close
/// button) and
/// the banner strip while the banner is up. Its widgets are built by the scene's layout and set
/// here; the close button closes the ad on screen.
class AdOverlayComponent : public engine::Component {
public:
    void Start() override;
    void Update() override;

    engine::Ref<engine::GameObject> adRoot;  // full screen; takes every pointer while shown
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> countdown;
    engine::Ref<engine::ui::Slider> progress;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Text> hint;      // what closing now means for the reward
    engine::Ref<engine::GameObject> banner;  // the banner strip at the bottom

    /// The countdown's text for `secondsLeft` ("5", ..., "1"; "" once the end is reached).
    static std::string CountdownText(float secondsLeft);
};

}  // namespace Orvane
