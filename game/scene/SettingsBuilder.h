#pragma once

#include <memory>

#include "game/framework/SoundBank.h"
#include "game/scene/SettingsScreenLayout.h"
#include "game/scene/SoundData.h"

namespace Velkor {

struct GameSceneParts;

/// What the settings and sound systems are given: the settings panel with its switches, and the
/// game's sound effects.
struct SettingsSceneParts {
    Screens::SettingsLayout layout;
    engine::ui::Button* openButton = nullptr;  // the menu screen's settings button, or a gear
    std::shared_ptr<const SoundBank> sounds;   // made once per process, outlives every scene
};

/// Puts the settings panel on the canvas, opened by the menu screen's settings button when the
/// scene has a menu screen, else by a gear of its own on the drawing screen; hands the sounds
/// on.
class SettingsBuilder {
public:
    static void Build(const SoundData& data, GameSceneParts& parts);
};

}  // namespace Velkor
