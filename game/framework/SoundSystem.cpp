/*
 * Plays effects from the shared bank as the player's switch allows. Awake claims the shared
 * instance if none is live, OnInit wires the button and sets the icon and overall volume, and Play
 * filters each request before it reaches the audio module.
 */
#include "game/framework/SoundSystem.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/framework/Bootstrap.h"

namespace Velkor {

namespace {

engine::AudioModule* Audio() {
    return engine::Engine::HasCurrent()
               ? engine::Engine::Current().FindModule<engine::AudioModule>()
               : nullptr;
}

}  // namespace

void SoundSystem::Awake() {
    if (!soundSystem) soundSystem = this;
}

void SoundSystem::OnInit() {
    if (_soundButton) _soundButton->onClick().AddListener([this] { SwitchSound(); });
    SwitchSoundImage(Enabled());
    if (engine::AudioModule* audio = Audio(); audio && sounds) audio->SetVolume(sounds->volume);
}

void SoundSystem::Play(ESound sound) {
    engine::AudioModule* audio = Audio();
    if (!Enabled() || !audio || !sounds) return;
    const SoundEffect& effect = sounds->Get(sound);
    if (!effect.clip) return;
    const std::size_t i = SoundBank::Index(sound);
    // Unscaled time keeps the gap in real seconds when game time is slowed or stopped.
    const float now = engine::Time::UnscaledTime();
    // With minGap 0.05 and a start at 2.00, a request at 2.03 is dropped and one at 2.06 plays,
    // because a dropped request leaves lastStart_ alone. started_ lets the first request through
    // however small now is.
    if (started_[i] && now - lastStart_[i] < effect.minGap) return;
    started_[i] = true;
    lastStart_[i] = now;
    audio->Play(effect.clip, effect.volume);
}

void SoundSystem::SwitchSound() {
    if (!player) return;
    player->useSound = !player->useSound;
    SwitchSoundImage(player->useSound);
    // Switched off, what is still sounding stops too.
    if (engine::AudioModule* audio = Audio(); audio && !player->useSound) audio->StopAll();
    Bootstrap::SaveGame();
}

// As the vibration icon: white when on, half grey and half clear when off.
void SoundSystem::SwitchSoundImage(bool on) {
    if (!_soundImage) return;
    _soundImage->SetColor(glm::vec4(on ? 1.0f : 0.5f));
}

}  // namespace Velkor
