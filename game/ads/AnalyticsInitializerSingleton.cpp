/*
 * Starts the same shared analytics manager as AnalyticsComponent; whichever runs first sets the
 * folder.
 */
#include "game/ads/AnalyticsInitializerSingleton.h"

#include "engine/core/Engine.h"
#include "game/ads/OrvaneInternal.h"

namespace Orvane {

void AnalyticsInitializerSingleton::Start() {
    OrvaneInternal::Analytics().Initialize(engine::Engine::Current().Config().dataFolder);
}

}  // namespace Orvane
