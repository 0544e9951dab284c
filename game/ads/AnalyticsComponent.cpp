/*
 * Hands the engine's configured data folder to the shared analytics manager, whose first
 * Initialize call wins.
 */
#include "game/ads/AnalyticsComponent.h"

#include "engine/core/Engine.h"
#include "game/ads/OrvaneInternal.h"

namespace Orvane::TamsaSDK {

void AnalyticsComponent::Initialize() {
    OrvaneInternal::Analytics().Initialize(engine::Engine::Current().Config().dataFolder);
}

}  // namespace Orvane::TamsaSDK
