/*
 * Titles the level after the completed ones: the saved count plus one, written once at
 * initialisation.
 */
#include "game/scene/LevelTitleSystem.h"

#include <string>

#include "game/framework/PlayerData.h"

namespace Velkor {

void LevelTitleSystem::OnInit() {
    if (levelTitle) levelTitle->SetText("LEVEL " + std::to_string(player->completedLevelCount + 1));
}

}  // namespace Velkor
