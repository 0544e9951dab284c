#include "game/scene/SettingsBuilder.h"

#include "engine/core/Api.h"
#include "game/framework/MenuUIScreen.h"
#include "game/scene/GameSceneParts.h"

namespace Velkor {

void SettingsBuilder::Build(const SoundData& data, GameSceneParts& parts) {
    engine::Transform& drawing = parts.drawing.screen->transform();
    parts.settings.layout = Screens::BuildSettings(drawing.Parent());
    const auto menus = engine::FindObjectsOfType<MenuUIScreen>();
    parts.settings.openButton =
        !menus.empty() && menus.front()->OpenSettingsButton()
            ? menus.front()->OpenSettingsButton()
            : Screens::BuildSettingsButton(&parts.drawing.screen->screen->transform());
    parts.settings.sounds = data.bank;
}

}  // namespace Velkor
