#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace Velkor {

class ChestCompositePanel;

/// How the bot plays the chest panel, as a player would: a closed chest pressed for each key;
/// when the keys run out, the video's keys asked for once per round (a video closed early brings
/// the offer back, and then the bot refuses it); the next button once every chest is open. It
/// only reads the panel; the presses go through the input layer.
class ChestPanelPlayer {
public:
    struct Decision {
        bool panelUp = false;            // the chest panel is on screen: its presses come first
        std::optional<glm::vec2> press;  // where to press now (screen pixels); empty: wait
    };
    /// What to do next on `panel` (the result screen's chest panel, or null when it has none).
    Decision Decide(ChestCompositePanel* panel);

private:
    std::optional<glm::vec2> ClosedChest() const;

    engine::Ref<ChestCompositePanel> panel_;
    bool askedForKeys_ = false;  // the video's keys were asked for and have not come yet
};

}  // namespace Velkor
