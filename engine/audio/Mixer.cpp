/*
 * Sums up to eight one-shot clips into a mono buffer. Play puts a clip into a slot of a fixed
 * array; Mix moves each slot's position on and empties the slot at the clip's end, so a null clip
 * pointer is what marks a slot as free.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

namespace engine {

void Mixer::Play(std::shared_ptr<const AudioClip> clip, float volume) {
    if (!clip || clip->samples.empty()) return;
    auto slot =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.clip; });
    if (slot == voices_.end()) {
        slot = std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
            return a.started < b.started;
        });
    }
    *slot = Voice{std::move(clip), 0, std::clamp(volume, 0.0f, 1.0f), ++plays_};
}

void Mixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (paused_) return;
    for (Voice& voice : voices_) {
        if (!voice.clip) continue;
        const std::vector<float>& samples = voice.clip->samples;
        // The subtraction cannot wrap: Play refuses empty clips, and a voice that reaches its end
        // is reset below, so position stays under the clip's size.
        const std::size_t count = std::min(out.size(), samples.size() - voice.position);
        const float gain = voice.volume * volume_;
        for (std::size_t i = 0; i < count; ++i) out[i] += samples[voice.position + i] * gain;
        voice.position += count;
        if (voice.position >= samples.size()) voice = Voice{};
    }
    // Clamped only after the last voice, so that opposite signs can cancel first: 0.8 + 0.7 - 0.6
    // gives 0.9, while clamping on the way would give 0.4.
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::StopAll() { voices_.fill(Voice{}); }

void Mixer::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

std::size_t Mixer::PlayingCount() const {
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip; }));
}

}  // namespace engine
