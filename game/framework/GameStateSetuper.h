#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/framework/EGamestate.h"
#include "game/framework/SystemOrderRule.h"

namespace Velkor {

/// The setup object of one game state: its settings, and its systems on its direct children.
class GameStateSetuper : public engine::Component {
public:
    EGamestate Type() const { return type; }
    bool IsRestarting() const { return isRestarting; }
    bool UseAdditionalScreens() const { return useAdditionalScreens; }
    const std::vector<EGamestate>& AdditionalScreens() const { return additionalScreens; }
    bool UseAdditionalStates() const { return useAdditionalStates; }
    const std::vector<EGamestate>& AdditionalStatesInTheBegining() const {
        return additionalStatesInTheBegining;
    }
    const std::vector<EGamestate>& AdditionalStatesInTheEnd() const {
        return additionalStatesInTheEnd;
    }
    const std::vector<EGamestate>& AllowedTransitions() const { return allowedTransitions; }
    const std::vector<SystemOrderRule>& OrderRules() const { return orderRules; }

    // Set in the scene.
    EGamestate type = EGamestate::Loading;
    bool isRestarting = false;
    bool useAdditionalScreens = false;
    std::vector<EGamestate> additionalScreens;
    bool useAdditionalStates = false;
    std::vector<EGamestate> additionalStatesInTheBegining;
    std::vector<EGamestate> additionalStatesInTheEnd;
    std::vector<EGamestate> allowedTransitions;
    std::vector<SystemOrderRule> orderRules;  // checked when the state is built
};

}  // namespace Velkor
