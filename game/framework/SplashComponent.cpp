/*
 * Gives each live particle system one constant start colour by setting startColor and startColor2
 * alike.
 */
#include "game/framework/SplashComponent.h"

namespace Velkor {

void SplashComponent::SetColor(const engine::Color& color) {
    for (auto& system : particleSystems) {
        if (!system) continue;
        system->startColor = color;
        system->startColor2 = color;
    }
}

}  // namespace Velkor
