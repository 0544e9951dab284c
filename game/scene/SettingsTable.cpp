/*
 * Adds the vibration, sound, sound cue and panel systems to the drawing state and wires the
 * switches, icons and buttons from `parts.settings` into them. SettingsBuilder has to have filled
 * those parts first, since their pointers start out null.
 */
#include "game/scene/SettingsTable.h"

#include "game/framework/HapticSystem.h"
#include "game/framework/SettingsPanelSystem.h"
#include "game/framework/SoundCuesSystem.h"
#include "game/framework/SoundSystem.h"
#include "game/scene/SceneStartup.h"

namespace Velkor::SettingsTable {

void AddSettingsSystems(GameStateSetuper& drawing, const GameSceneParts& parts) {
    using SceneStartup::AddSystem;
    const Screens::SettingsLayout& layout = parts.settings.layout;
    auto* haptics = AddSystem<HapticSystem>(drawing, "HapticSystem");
    haptics->_hapticButton = layout.hapticButton;
    haptics->_hapticImage = layout.hapticIcon;
    auto* sound = AddSystem<SoundSystem>(drawing, "SoundSystem");
    sound->_soundButton = layout.soundButton;
    sound->_soundImage = layout.soundIcon;
    sound->sounds = parts.settings.sounds;
    AddSystem<SoundCuesSystem>(drawing, "SoundCuesSystem");
    auto* panel = AddSystem<SettingsPanelSystem>(drawing, "SettingsPanelSystem");
    // Taken from the parts rather than the layout, because it may be the menu screen's own button.
    panel->_openButton = parts.settings.openButton;
    panel->_closeButton = layout.closeButton;
    panel->_panel = layout.panel;
}

}  // namespace Velkor::SettingsTable
