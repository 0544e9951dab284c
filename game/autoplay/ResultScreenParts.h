#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/autoplay/AutoplayScene.h"
#include "game/autoplay/HeldButtons.h"

namespace Velkor {

class ChestCompositePanel;
class MultiplyerArrow;
class ResultUIScreen;

/// The parts of the result screen the bot presses or watches: the panels' buttons, the
/// multiplier's arrow and the chest panel. Found once, when the screen first shows after the
/// match is decided, and held by safe references; found again once the screen or a part is gone
/// (the scene was loaded anew, or a part destroyed). It only reads.
class ResultScreenParts {
public:
    /// Every shown, pressable button of the result screen, in the order the scene holds them;
    /// none until the match is decided.
    std::vector<AutoplayScene::ResultButton> Buttons();
    /// The multiplier's arrow while its panel shows.
    std::optional<AutoplayScene::Multiplier> MultiplierArrow();
    /// The chest panel of the result screen, shown or not; null when it has none.
    ChestCompositePanel* ChestPanel();
    /// How many times the result screen's parts were searched for.
    int Searches() const { return searches_; }

private:
    /// The result screen while it shows, its parts held.
    const ResultUIScreen* Screen();
    bool PartLost() const;
    void FindParts();

    engine::Ref<ResultUIScreen> screen_;
    HeldButtons buttons_;
    engine::Ref<MultiplyerArrow> arrow_;
    engine::Ref<ChestCompositePanel> chests_;
    bool arrowFound_ = false;  // a found part that reads gone is searched for again
    bool chestsFound_ = false;
    int searches_ = 0;
};

}  // namespace Velkor
