#pragma once

#include "game/scene/AdsData.h"

namespace Velkor {

/// The advertising layer of a scene: its resources ("OrvaneSettings", "OrvaneConstants",
/// "BannerBackground"), and on the first load the SDK's root object, which survives every later
/// load: its own canvas above the game's, the simulated ads drawn on it, and the object that
/// starts analytics.
class AdsBuilder {
public:
    /// Drawn above every screen of the game.
    static constexpr int kCanvasSortingOrder = 1000;

    static void Build(const AdsData& data);
};

}  // namespace Velkor
