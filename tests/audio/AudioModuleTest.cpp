#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "engine/audio/AudioModule.h"
#include "engine/core/Log.h"

namespace {

// Sets SDL's audio driver for one test and puts the old one back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (old_.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
        }
    }

private:
    std::string old_;
};

std::shared_ptr<const engine::AudioClip> Beep() {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.assign(4800, 0.5f);
    return clip;
}

// Where no device can be opened (no sound card, a driver that does not exist) the game says so
// once and plays on: sounds still start and pause, and nothing is heard.
TEST(AudioModule, WithoutADeviceItWarnsOnceAndStaysHarmless) {
    AudioDriver driver("no-such-driver");
    engine::LogCapture log;
    engine::AudioModule first;
    EXPECT_FALSE(first.OpenDevice());
    EXPECT_FALSE(first.HasDevice());
    engine::AudioModule second;
    EXPECT_FALSE(second.OpenDevice());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    first.Play(Beep());
    first.SetPaused(true);
    EXPECT_TRUE(first.Paused());
    EXPECT_EQ(first.GetMixer().PlayingCount(), 1u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "a failed start leaves SDL's audio down";
}

// With a device (SDL's dummy one, which plays into nothing) the same calls go through its lock,
// and closing it shuts SDL's audio down again.
TEST(AudioModule, ADeviceOpensPlaysAndPausesAndClosesCleanly) {
    AudioDriver driver("dummy");
    {
        engine::AudioModule audio;
        ASSERT_TRUE(audio.OpenDevice());
        EXPECT_TRUE(audio.OpenDevice()) << "opening twice keeps the one device";
        audio.Play(Beep(), 0.5f);
        audio.SetPaused(true);
        audio.SetVolume(0.3f);
        EXPECT_FLOAT_EQ(audio.GetMixer().Volume(), 0.3f);
        audio.SetPaused(false);
        audio.StopAll();
        EXPECT_EQ(audio.GetMixer().PlayingCount(), 0u);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
