#pragma once

#include "game/scene/ResultPanelsData.h"
#include "game/scene/ResultScreenLayout.h"

namespace Velkor {

struct GameSceneParts;

/// The result screen of the game scene, with the reward chain under its win panel.
struct ResultSceneParts {
    Screens::ResultScreenLayout layout;
};

/// Builds the result screen on the scene's canvas and the panels of the reward chain.
class ResultBuilder {
public:
    static void Build(const ResultPanelsData& data, GameSceneParts& parts);
};

}  // namespace Velkor
