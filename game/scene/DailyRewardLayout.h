#pragma once

#include "engine/core/Transform.h"
#include "game/rewards/DailyRewardView.h"

// The daily reward panel over the drawing screen: the title, a card per day of the streak's
// table (claimed days ticked, today's lit), the streak's line and the claim button.
namespace Velkor::Screens {

/// Builds the (hidden) panel under `drawingContent` with `days` day cards.
DailyRewardView BuildDailyRewardPanel(engine::Transform* drawingContent, int days);

}  // namespace Velkor::Screens
