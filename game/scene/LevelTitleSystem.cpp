/*
 * Writes the plan's level number into the title, so the plan must be resolved first.
 */
#include "game/scene/LevelTitleSystem.h"

#include <string>

#include "game/framework/GameData.h"

namespace Velkor {

void LevelTitleSystem::OnInit() {
    if (levelTitle) levelTitle->SetText("LEVEL " + std::to_string(game->Plan().number));
}

}  // namespace Velkor
