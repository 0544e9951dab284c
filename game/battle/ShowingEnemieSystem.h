#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/battle/PlayersNames.h"
#include "game/framework/DrawingUIScreen.h"
#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// Introduces the opponent on the drawing screen: the first three levels show their number on
/// the card, later ones an invented player's name.
class ShowingEnemieSystem : public GameSystemWithScreen<DrawingUIScreen>, public IIniting {
public:
    void OnInit() override;

    /// The card's text after `completedLevelCount` won levels; names come from `names`.
    static std::string BotLabel(int completedLevelCount, PlayersNames* names);

    engine::Ref<PlayersNames> playersNames;  // set in the scene
};

}  // namespace Velkor
