#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// The settings panel, opened over every screen: the vibration and sound switches side by side
// and a close button; and a gear button that opens it where no menu screen offers one.
namespace Velkor::Screens {

struct SettingsLayout {
    engine::GameObject* panel = nullptr;  // the panel and its dimmed backdrop, switched off
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* hapticButton = nullptr;
    engine::ui::Image* hapticIcon = nullptr;
    engine::ui::Button* soundButton = nullptr;
    engine::ui::Image* soundIcon = nullptr;
};

/// Builds the closed panel on `canvas`, stretched over it.
SettingsLayout BuildSettings(engine::Transform* canvas);
/// A gear button in the top right corner of `screen`, where the menu screen keeps its settings
/// button.
engine::ui::Button* BuildSettingsButton(engine::Transform* screen);

}  // namespace Velkor::Screens
