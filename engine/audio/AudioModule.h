#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/EngineModule.h"

namespace engine {

/// The engine's sound: a mixer, and SDL's audio device that drains it from its callback once
/// opened. Without a device (headless runs, tests, a machine with no sound) everything still
/// works and nothing is heard: clips start on the mixer's voices and simply never play out.
class AudioModule : public EngineModule {
public:
    static constexpr int kSampleRate = 48000;

    AudioModule() = default;
    ~AudioModule() override;
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    /// Opens the default output device (mono, kSampleRate, floats) and starts it; false when
    /// there is none or SDL's audio cannot start, which is logged as a warning once per process
    /// and leaves the module silent.
    bool OpenDevice();
    bool HasDevice() const { return device_ != 0; }

    /// Starts `clip` at `volume` (0..1) on a voice of the mixer; see Mixer::Play.
    void Play(std::shared_ptr<const AudioClip> clip, float volume = 1.0f);
    void StopAll();
    /// Paused: the device plays silence and every voice waits where it is.
    void SetPaused(bool paused);
    bool Paused() const;
    void SetVolume(float volume);

    /// The mixer itself, for reading its voices (main thread; no mixing happens meanwhile in a
    /// headless run, and reads of a running device's voices are only a glimpse).
    const Mixer& GetMixer() const { return mixer_; }

private:
    static void Callback(void* self, std::uint8_t* stream, int bytes);
    // Runs `change` on the mixer with the device's callback held off.
    template <class Change>
    void Locked(Change&& change);

    Mixer mixer_;
    std::uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
};

}  // namespace engine
