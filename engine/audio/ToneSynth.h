#pragma once

#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Noise };

/// One note of a synthesised sound: a waveform whose pitch slides from `fromHz` to `toHz`, rising
/// to `volume` over `attack` seconds and fading to silence by its end. Noise holds each random
/// value for one period of the pitch, so a low pitch rumbles and a high one hisses.
struct Tone {
    Waveform wave = Waveform::Sine;
    float fromHz = 440.0f;
    float toHz = 440.0f;
    float at = 0.0f;  // start within the clip, seconds
    float seconds = 0.1f;
    float volume = 1.0f;
    float attack = 0.005f;
};

/// Renders tones into clips: the same tones always give the same samples.
class ToneSynth {
public:
    /// The clip of `tones` played together (each from its own `at`), summed and clamped to -1..1;
    /// it lasts until the last tone ends. Pitches are kept from 1 Hz to half the sample rate.
    static AudioClip Render(std::string name, std::span<const Tone> tones, int sampleRate);
};

}  // namespace engine
