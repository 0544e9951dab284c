/*
 * Flips the player's vibration choice from a button and plays haptic patterns, each behind the
 * same Enabled() check, which also makes a system without a player silent.
 */
#include "game/framework/HapticSystem.h"

#include "engine/platform/Haptics.h"
#include "game/framework/Bootstrap.h"

namespace Velkor {

void HapticSystem::Awake() {
    // The first instance to wake keeps the place; a later one takes it only if that one has been
    // destroyed.
    if (!hapticSystem) hapticSystem = this;
}

void HapticSystem::OnInit() {
    if (_hapticButton) _hapticButton->onClick().AddListener([this] { SwitchHaptic(); });
    // Needs `player` already injected; without it the icon shows as off.
    SwitchHapticImage(Enabled());
}

void HapticSystem::SwitchHaptic() {
    if (!player) return;
    player->useHaptic = !player->useHaptic;
    SwitchHapticImage(player->useHaptic);
    // Saved after the flip, so that the new choice is what gets stored.
    Bootstrap::SaveGame();
}

// The off icon is white at half intensity and half opacity.
void HapticSystem::SwitchHapticImage(bool mood) {
    if (!_hapticImage) return;
    const float k = mood ? 1.0f : 0.5f;
    _hapticImage->SetColor(glm::vec4(k));
}

void HapticSystem::Vibrate() {
    if (Enabled()) engine::Haptics::Play(engine::HapticPattern::Vibrate);
}

void HapticSystem::VibrateShort() {
    if (Enabled()) engine::Haptics::Play(engine::HapticPattern::Selection);
}

void HapticSystem::VibrateSuccess() {
    if (Enabled()) engine::Haptics::Play(engine::HapticPattern::Success);
}

void HapticSystem::VibrateFail() {
    if (Enabled()) engine::Haptics::Play(engine::HapticPattern::Warning);
}

}  // namespace Velkor
