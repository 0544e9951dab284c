#pragma once

#include <string>

namespace Velkor {

/// The four kinds of detail a hull can carry.
enum class EDetailKind { Gun, Chainsaw, TopPropeller, BackPropeller };

/// One detail as designers tune it (assets/details/details.json); the template is built from it.
struct DetailDefinition {
    std::string name;  // the key levels use ("Gun")
    EDetailKind kind = EDetailKind::Gun;
    std::string label;  // shown on the menu slot while dragged
    float size = 1.0f;  // in ball sizes
    // Gun.
    float minTimeForRechanger = 0.5f;
    float maxTimeForRechanger = 1.0f;
    float bulletSizeMultiplyer = 1.0f;
    // Chainsaw: degrees per second of the blade disc.
    float bladeSpinSpeed = 720.0f;
    // Propellers: spin level gained or lost per second.
    float increasingSpeedSpeed = 1.5f;
};

}  // namespace Velkor
