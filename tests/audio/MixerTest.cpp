#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"

namespace {

using engine::AudioClip;
using engine::Mixer;

std::shared_ptr<const AudioClip> Clip(std::vector<float> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples = std::move(samples);
    return clip;
}

std::vector<float> Pull(Mixer& mixer, std::size_t count) {
    std::vector<float> out(count, 99.0f);  // Mix must overwrite, not add to, what is there
    mixer.Mix(out);
    return out;
}

// Voices add up, each scaled by its own volume and by the master volume, and the sum is clamped
// so that loud moments clip instead of wrapping round.
TEST(Mixer, VoicesAddUpScaledByTheirVolumesAndTheSumIsClamped) {
    struct Case {
        const char* what;
        std::vector<float> a, b;
        float volumeA, volumeB, master;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"two voices add", {0.25f, -0.5f}, {0.25f, 0.25f}, 1, 1, 1, {0.5f, -0.25f}},
        {"voice volumes scale", {0.8f, 0.8f}, {0.4f, -0.4f}, 0.5f, 0.5f, 1, {0.6f, 0.2f}},
        {"the master scales all", {0.8f, 0.4f}, {0.0f, 0.4f}, 1, 1, 0.5f, {0.4f, 0.4f}},
        {"loud sums clamp", {0.9f, -0.9f}, {0.9f, -0.9f}, 1, 1, 1, {1.0f, -1.0f}},
        {"a volume above 1 counts as 1", {0.5f, 0.5f}, {0.0f, 0.0f}, 7, 1, 1, {0.5f, 0.5f}},
        {"a shorter clip stops adding", {0.5f, 0.5f, 0.5f}, {0.25f}, 1, 1, 1, {0.75f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        Mixer mixer;
        mixer.SetVolume(c.master);
        mixer.Play(Clip(c.a), c.volumeA);
        mixer.Play(Clip(c.b), c.volumeB);
        const std::vector<float> out = Pull(mixer, c.expected.size());
        for (std::size_t i = 0; i < out.size(); ++i)
            EXPECT_FLOAT_EQ(out[i], c.expected[i]) << c.what << ", sample " << i;
    }
}

// A clip plays once across calls, continuing where the last call stopped, then its voice goes
// free and the stream is silent.
TEST(Mixer, AClipPlaysOnceAcrossCallsThenItsVoiceGoesFree) {
    Mixer mixer;
    mixer.Play(Clip({0.1f, 0.2f, 0.3f}));
    EXPECT_EQ(Pull(mixer, 2), (std::vector<float>{0.1f, 0.2f}));
    EXPECT_EQ(mixer.PlayingCount(), 1u);
    EXPECT_EQ(Pull(mixer, 3), (std::vector<float>{0.3f, 0.0f, 0.0f}));
    EXPECT_EQ(mixer.PlayingCount(), 0u);
    mixer.Play(Clip({}));
    mixer.Play(nullptr);
    EXPECT_EQ(mixer.PlayingCount(), 0u) << "an empty clip takes no voice";
}

// Paused, the stream is silent and every voice waits where it was; when play goes on, it
// continues from there.
TEST(Mixer, PausedTheStreamIsSilentAndVoicesWaitWhereTheyAre) {
    Mixer mixer;
    mixer.Play(Clip({0.1f, 0.2f, 0.3f}));
    (void)Pull(mixer, 1);
    mixer.SetPaused(true);
    EXPECT_EQ(Pull(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
    mixer.SetPaused(false);
    EXPECT_EQ(Pull(mixer, 2), (std::vector<float>{0.2f, 0.3f}));
}

// With every voice busy, a new sound takes the voice that has played longest, so the newest
// moments are always heard.
TEST(Mixer, WithEveryVoiceBusyTheOldestIsTakenOver) {
    Mixer mixer;
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (std::size_t i = 0; i <= Mixer::kVoices; ++i) {
        clips.push_back(Clip(std::vector<float>(100, 0.01f)));
        mixer.Play(clips.back());
    }
    EXPECT_EQ(mixer.PlayingCount(), Mixer::kVoices);
    bool firstStillPlays = false, lastPlays = false;
    for (const Mixer::Voice& voice : mixer.Voices()) {
        firstStillPlays |= voice.clip == clips.front();
        lastPlays |= voice.clip == clips.back();
    }
    EXPECT_FALSE(firstStillPlays);
    EXPECT_TRUE(lastPlays);
    mixer.StopAll();
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

}  // namespace
