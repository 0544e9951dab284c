#include "game/battle/ShowingEnemieSystem.h"

#include "engine/core/Format.h"

namespace Velkor {

std::string ShowingEnemieSystem::BotLabel(int completedLevelCount, PlayersNames* names) {
    if (completedLevelCount > 2) return names ? names->Names(true) : std::string();
    return engine::Format("  {0}  ", completedLevelCount % 3 + 1);
}

void ShowingEnemieSystem::OnInit() {
    // The enemy preview's picture is put on the card by the preview camera's owner.
    if (!screen || !screen->BotText()) return;
    screen->BotText()->SetText(
        BotLabel(player ? player->completedLevelCount : 0,
                 playersNames ? playersNames.get() : PlayersNames::Instance()));
}

}  // namespace Velkor
