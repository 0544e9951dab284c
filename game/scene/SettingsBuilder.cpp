#include "game/scene/SettingsBuilder.h"

#include "engine/core/Api.h"
#include "game/framework/MenuUIScreen.h"
#include "game/scene/GameSceneParts.h"

namespace Velkor {

void SettingsBuilder::Build(const SoundData& data, GameSceneParts& parts) {
    DrawingUIScreen& drawing = *parts.drawing.screen;
    parts.settings.layout = Screens::BuildSettings(drawing.transform().Parent());
    // The menu screen's settings button when the scene has a menu screen, else a gear of its own.
    const auto menus = engine::FindObjectsOfType<MenuUIScreen>();
    engine::ui::Button* menuButton = menus.empty() ? nullptr : menus.front()->OpenSettingsButton();
    parts.settings.openButton =
        menuButton ? menuButton : Screens::BuildSettingsButton(&drawing.screen->transform());
    parts.settings.sounds = data.bank;
}

}  // namespace Velkor
