/*
 * Renders a list of tones into one clip in two passes: the first finds the sample count up to the
 * last tone's end, the second adds each tone into that zeroed buffer. Both passes take a tone's
 * place from SpanOf, which keeps the writes in AddTone inside the buffer.
 */
#include "engine/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

namespace {

// Rises linearly over the attack, then falls along a square curve to 0 at the end.
float Envelope(float t, float seconds, float attack) {
    if (t < attack) return t / attack;
    // With seconds 0.1 and attack 0.02, t = 0.06 leaves half of the fall, so the level is 0.25.
    // The lower bound avoids a division by zero when the attack fills the whole tone.
    const float rest = std::max(seconds - attack, 1e-6f);
    const float left = std::clamp(1.0f - (t - attack) / rest, 0.0f, 1.0f);
    return left * left;
}

// A waveform's value at `phase` (0..1 within one period).
float Shape(Waveform wave, float phase, float held) {
    switch (wave) {
        case Waveform::Sine: return std::sin(2.0f * std::numbers::pi_v<float> * phase);
        case Waveform::Square: return phase < 0.5f ? 1.0f : -1.0f;
        // Runs from 1 at phase 0 down to -1 at 0.5 and back up.
        case Waveform::Triangle: return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Waveform::Noise: return held;
    }
    return 0.0f;
}

struct SampleSpan {
    std::size_t first = 0, count = 0;
};

SampleSpan SpanOf(const Tone& tone, float rate) {
    // A negative start or length counts as 0. At a rate of 48000, a start of 0.5 s and a length of
    // 0.1 s give first 24000 and count 4800.
    return {static_cast<std::size_t>(std::lround(std::max(tone.at, 0.0f) * rate)),
            static_cast<std::size_t>(std::lround(std::max(tone.seconds, 0.0f) * rate))};
}

// A random value in -1..1 from a small generator with a fixed seed: a sound is the same every run.
float NextNoise(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    // Keeps the upper 24 bits, which a float holds exactly: 0 gives -1, and the largest value
    // falls just short of 1.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void AddTone(const Tone& tone, float rate, std::vector<float>& out) {
    const float nyquist = rate * 0.5f;
    const float from = std::clamp(tone.fromHz, 1.0f, nyquist);
    const float to = std::clamp(tone.toHz, 1.0f, nyquist);
    const SampleSpan span = SpanOf(tone, rate);
    const float attack = std::clamp(tone.attack, 1e-4f, std::max(tone.seconds, 1e-4f));
    std::uint32_t noise = 0x9e3779b9u;
    float held = NextNoise(noise);
    float phase = 0.0f;
    for (std::size_t i = 0; i < span.count; ++i) {
        const float t = static_cast<float>(i) / rate;
        // The body runs only when count is above 0, so seconds is positive here. Halfway from 200
        // to 800 Hz this gives 400, not 500.
        const float hz = from * std::pow(to / from, t / tone.seconds);  // an even slide to the ear
        // Phase is summed sample by sample because the pitch moves; computing it as t * hz would
        // give a wrong pitch during a slide.
        phase += hz / rate;
        if (phase >= 1.0f) {
            phase -= std::floor(phase);
            held = NextNoise(noise);
        }
        out[span.first + i] +=
            Shape(tone.wave, phase, held) * tone.volume * Envelope(t, tone.seconds, attack);
    }
}

}  // namespace

AudioClip ToneSynth::Render(std::string name, std::span<const Tone> tones, int sampleRate) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = std::max(sampleRate, 1);
    const float rate = static_cast<float>(clip.sampleRate);
    std::size_t length = 0;
    for (const Tone& tone : tones) {
        const SampleSpan span = SpanOf(tone, rate);
        length = std::max(length, span.first + span.count);
    }
    clip.samples.assign(length, 0.0f);
    for (const Tone& tone : tones) AddTone(tone, rate, clip.samples);
    for (float& sample : clip.samples) sample = std::clamp(sample, -1.0f, 1.0f);
    return clip;
}

}  // namespace engine
