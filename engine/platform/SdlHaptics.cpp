/*
 * Turns each pattern into one or two rumble pulses on SDL's first haptic device. The constructor
 * leaves device_ null on any failure, and playing then does nothing. A second pulse runs as a
 * delayed task.
 */
#include "engine/platform/SdlHaptics.h"

#include <type_traits>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Task.h"

namespace engine {

// It owns SDL or GL objects: exactly one owner, never copied.
static_assert(!std::is_copy_constructible_v<SdlHaptics> && !std::is_copy_assignable_v<SdlHaptics>);

namespace {

struct Step {
    float strength;
    unsigned ms;
    int pauseAfterMs;
};

// Plays the remaining pulses of a pattern on the main thread, one after another.
Task PlayLater(SDL_Haptic* device, Step second) {
    // The wait comes before this pulse and runs from about the start of the first one.
    co_await DelayMs(second.pauseAfterMs);
    SDL_HapticRumblePlay(device, second.strength, second.ms);
}

}  // namespace

SdlHaptics::SdlHaptics() {
    // Only a subsystem started here is shut down again by the destructor.
    if (!SDL_WasInit(SDL_INIT_HAPTIC)) {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
        ownsSubsystem_ = true;
    }
    if (SDL_NumHaptics() < 1) return;
    device_ = SDL_HapticOpen(0);
    // A device without rumble counts as none.
    if (device_ && SDL_HapticRumbleInit(device_) != 0) {
        SDL_HapticClose(device_);
        device_ = nullptr;
    }
}

SdlHaptics::~SdlHaptics() {
    // The device must be closed before its subsystem quits.
    if (device_) SDL_HapticClose(device_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Pulse(float strength, unsigned milliseconds) {
    if (device_) SDL_HapticRumblePlay(device_, strength, milliseconds);
}

void SdlHaptics::Play(HapticPattern pattern) {
    if (!device_) return;
    switch (pattern) {
        case HapticPattern::Vibrate: Pulse(0.8f, 400); break;
        case HapticPattern::Selection: Pulse(0.35f, 20); break;
        case HapticPattern::Success:
            Pulse(0.5f, 40);
            // The first pulse lasts 40 ms and the second starts at about 100, leaving a gap near
            // 60. Without a current engine only the first plays.
            if (Engine::HasCurrent()) PlayLater(device_, {0.9f, 60, 100});
            break;
        case HapticPattern::Warning:
            Pulse(0.9f, 60);
            if (Engine::HasCurrent()) PlayLater(device_, {0.6f, 60, 140});
            break;
    }
}

}  // namespace engine
