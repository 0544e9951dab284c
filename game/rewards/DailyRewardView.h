#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velkor {

/// One day's card of the daily reward panel.
struct DailyRewardDayView {
    engine::Ref<engine::ui::Image> back;  // tinted: claimed, today's, or still to come
    engine::Ref<engine::ui::Text> title;  // "DAY 3"
    engine::Ref<engine::ui::Text> coins;
    engine::Ref<engine::GameObject> check;  // on the days already claimed
};

/// The daily reward panel over the drawing screen: a card per day of the streak's table, the
/// streak's line and the claim button.
struct DailyRewardView {
    engine::Ref<engine::GameObject> panel;  // the whole overlay; hidden unless a reward waits
    engine::Ref<engine::ui::Button> claimButton;
    engine::Ref<engine::ui::Text> streakText;  // "3 days in a row!"
    std::vector<DailyRewardDayView> days;
    glm::vec4 claimedColor{1.0f};
    glm::vec4 todayColor{1.0f};
    glm::vec4 laterColor{1.0f};
};

}  // namespace Velkor
