#include "engine/audio/AudioModule.h"

#include <atomic>
#include <string>

#include <SDL2/SDL.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// One warning per process, however many engines (tests, reloads) try.
void WarnNoDevice(const std::string& why) {
    static std::atomic<bool> warned{false};
    if (warned.exchange(true)) return;
    Log::Warning("no audio device (" + why + "); the game plays without sound");
}

}  // namespace

AudioModule::~AudioModule() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioModule::OpenDevice() {
    if (device_ != 0) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            WarnNoDevice(SDL_GetError());
            return false;
        }
        ownsSubsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;  // about 11 ms: a tap is heard at once
    want.callback = &AudioModule::Callback;
    want.userdata = this;
    // SDL converts to whatever the hardware takes, so the mixer always sees this format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        // The subsystem stays up until the module goes: quitting it joins SDL's device
        // watcher thread, which sleeps in steps of 100 ms, and that would hold up the start.
        WarnNoDevice(SDL_GetError());
        return false;
    }
    SDL_PauseAudioDevice(device_, mixer_.Paused() ? 1 : 0);
    return true;
}

void AudioModule::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* samples = reinterpret_cast<float*>(stream);
    const auto count = static_cast<std::size_t>(bytes) / sizeof(float);
    static_cast<AudioModule*>(self)->mixer_.Mix(std::span<float>(samples, count));
}

template <class Change>
void AudioModule::Locked(Change&& change) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
    change(mixer_);
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void AudioModule::Play(std::shared_ptr<const AudioClip> clip, float volume) {
    Locked([&](Mixer& m) { m.Play(std::move(clip), volume); });
}

void AudioModule::StopAll() {
    Locked([](Mixer& m) { m.StopAll(); });
}

void AudioModule::SetPaused(bool paused) {
    Locked([paused](Mixer& m) { m.SetPaused(paused); });
    // A paused device stops calling back at all, which spares the audio thread.
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

bool AudioModule::Paused() const { return mixer_.Paused(); }

void AudioModule::SetVolume(float volume) {
    Locked([volume](Mixer& m) { m.SetVolume(volume); });
}

}  // namespace engine
