/*
 * Polls the shooting system on init and on each update, and switches the banner only when its
 * state changes.
 */
#include "game/battle/ArmingCountdownSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/battle/ShootingSystem.h"

namespace Velkor {

void ArmingCountdownSystem::OnInit() { Show(); }

void ArmingCountdownSystem::OnUpdate() { Show(); }

void ArmingCountdownSystem::Show() {
    const float left = shooting ? shooting->ArmingSecondsLeft() : 0.0f;
    const bool counting = left > 0.0f;
    if (banner && banner->ActiveSelf() != counting) banner->SetActive(counting);
    // Rounded up, 2.1 seconds left reads as 3.
    if (counting && text)
        text->SetText("Guns ready in " +
                      std::to_string(std::max(1, static_cast<int>(std::ceil(left)))));
}

}  // namespace Velkor
