/*
 * Switches one marker between its two pictures and mirrors the state in an animator flag; image
 * and animator are optional, and a repeated call just sets the same state again.
 */
#include "game/assembly/CheckConnectionUIComponent.h"

namespace Velkor {

void CheckConnectionUIComponent::Start() {
    if (animator && !startAnimName.empty()) animator->Play(startAnimName);
}

void CheckConnectionUIComponent::Connected() {
    connected = true;
    if (image) image->SetSprite(connectedSprite);
    if (animator) animator->SetBool(animTriggerName, true);
}

void CheckConnectionUIComponent::Disconnected() {
    connected = false;
    if (image) image->SetSprite(baseSprite);
    if (animator) animator->SetBool(animTriggerName, false);
}

}  // namespace Velkor
