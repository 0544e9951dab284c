#pragma once

#include "game/framework/DontDestroySingleton.h"

namespace Orvane {

/// Starts the analytics service at launch, from its own scene object (one for the whole run).
class AnalyticsInitializerSingleton
    : public Velkor::DontDestroySingleton<AnalyticsInitializerSingleton> {
public:
    void Start() override;
};

}  // namespace Orvane
