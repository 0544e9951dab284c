#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Mixes a handful of voices, each playing one clip once, into a mono stream. Plain data with no
/// locking: the audio device locks around it (its callback runs on SDL's audio thread).
/// Clips are played at the stream's own rate; they are made for it.
class Mixer {
public:
    static constexpr std::size_t kVoices = 8;

    struct Voice {
        std::shared_ptr<const AudioClip> clip;  // null: the voice is free
        std::size_t position = 0;               // next sample of the clip
        float volume = 1.0f;
        std::uint64_t started = 0;  // order of the Play that started it (oldest is stolen first)
    };

    /// Starts `clip` at `volume` (clamped to 0..1) on a free voice, or on the one that has played
    /// longest when all are busy. An empty clip, or a null one, starts nothing.
    void Play(std::shared_ptr<const AudioClip> clip, float volume = 1.0f);
    /// Writes the next `out.size()` samples: the sum of the playing voices, each times its volume
    /// and the master volume, clamped to -1..1. A voice that reaches its clip's end goes free.
    /// While paused the output is silence and no voice moves on.
    void Mix(std::span<float> out);
    /// Frees every voice.
    void StopAll();

    /// The master volume, clamped to 0..1.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetPaused(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }

    const std::array<Voice, kVoices>& Voices() const { return voices_; }
    std::size_t PlayingCount() const;

private:
    std::array<Voice, kVoices> voices_{};
    std::uint64_t plays_ = 0;
    float volume_ = 1.0f;
    bool paused_ = false;
};

}  // namespace engine
