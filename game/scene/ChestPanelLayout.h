#pragma once

#include "engine/core/Transform.h"
#include "game/rewards/ChestCompositePanel.h"
#include "game/scene/ChestPanelData.h"
#include "game/scene/RewardsData.h"

namespace Velkor::Screens {

/// The chest panel of the win chain: a card with the key slots, the best prize of the grid and
/// the grid of closed chests; below it the button that takes more keys for a video and the one
/// that refuses them, and the next button once every chest is open.
class ChestPanelLayout {
public:
    /// Adds the panel as the last child of `win`, hidden until the chain shows it.
    static ChestCompositePanel* Add(engine::Transform* win, const ChestPanelData& data,
                                    const RewardsData& rewards);
};

}  // namespace Velkor::Screens
