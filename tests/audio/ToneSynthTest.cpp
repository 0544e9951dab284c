#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/ToneSynth.h"

namespace {

using engine::Tone;
using engine::ToneSynth;
using engine::Waveform;

int SignChanges(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int changes = 0;
    for (std::size_t i = from + 1; i < to; ++i) changes += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    return changes;
}

float Peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
}

// A steady tone has its pitch (two sign changes per period) and fades to silence by its end; a
// slide from low to high has more periods in its second half.
TEST(ToneSynth, ATonePlaysItsPitchAndFadesOut) {
    const Tone steady{Waveform::Sine, 1000.0f, 1000.0f, 0.0f, 0.5f, 0.8f, 0.01f};
    const auto clip = ToneSynth::Render("steady", std::span(&steady, 1), 48000);
    ASSERT_EQ(clip.samples.size(), 24000u);
    EXPECT_NEAR(SignChanges(clip.samples, 0, 24000), 1000, 4);
    EXPECT_LE(Peak(clip.samples, 0, 24000), 0.8f);
    EXPECT_GT(Peak(clip.samples, 0, 2400), 0.5f);
    EXPECT_LT(Peak(clip.samples, 23500, 24000), 0.01f) << "no click at the end";

    const Tone slide{Waveform::Square, 200.0f, 2000.0f, 0.0f, 0.5f, 0.5f, 0.01f};
    const auto rising = ToneSynth::Render("slide", std::span(&slide, 1), 48000);
    EXPECT_GT(SignChanges(rising.samples, 12000, 23000), 2 * SignChanges(rising.samples, 0, 12000));
}

// Tones start at their own moments and overlap; the clip lasts until the last one ends, stays
// within -1..1 however loud the sum, and is the same every time it is made.
TEST(ToneSynth, TonesOverlapFromTheirStartsAndTheClipIsClampedAndRepeatable) {
    const std::vector<Tone> chord = {
        {Waveform::Square, 300.0f, 300.0f, 0.0f, 0.2f, 1.0f, 0.001f},
        {Waveform::Square, 300.0f, 300.0f, 0.0f, 0.2f, 1.0f, 0.001f},
        {Waveform::Noise, 4000.0f, 500.0f, 0.25f, 0.1f, 0.5f, 0.001f},
    };
    const auto clip = ToneSynth::Render("chord", chord, 8000);
    EXPECT_EQ(clip.samples.size(), 2800u);  // 0.25 s + 0.1 s at 8000 per second
    EXPECT_FLOAT_EQ(clip.Seconds(), 0.35f);
    EXPECT_FLOAT_EQ(Peak(clip.samples, 0, 1600), 1.0f) << "two full squares clamp at 1";
    EXPECT_EQ(Peak(clip.samples, 1600, 2000), 0.0f) << "the gap before the noise is silent";
    EXPECT_GT(Peak(clip.samples, 2000, 2800), 0.1f);
    EXPECT_EQ(ToneSynth::Render("again", chord, 8000).samples, clip.samples);
}

}  // namespace
