#pragma once

#include <memory>

#include "game/ads/GameInfos.h"
#include "game/ads/InternalAdvertisementManager.h"
#include "game/ads/InternalAnalyticsManager.h"
#include "game/ads/OrvaneCustomConstants.h"

namespace Orvane {

/// The SDK layer's singletons, made on first use and kept for the whole run: the settings and
/// constants read from the resources "OrvaneSettings" and "OrvaneConstants" (registered by the
/// scene from the assets), the internal advertisement manager and the analytics manager.
class OrvaneInternal {
public:
    static Internal::Advertisement::AdvertisementManager& Advertisement();
    static Internal::Analytics::AnalyticsManager& Analytics();
    /// The settings, or null when the resource was missing (then there is no ad provider).
    static const GameInfos* Settings();
    static const OrvaneCustomConstants& Constants();

    /// Forgets every singleton, so that the next use loads anew: a test's fresh start, and the
    /// step before the current engine (whose mediation module the provider uses) goes away.
    static void Reset();

private:
    struct State;
    static State& Loaded();
    static std::unique_ptr<State>& Slot();
};

}  // namespace Orvane
