#pragma once

#include <memory>

#include "engine/platform/HapticsBackend.h"

struct _SDL_Haptic;

namespace engine {

/// Vibration through SDL's haptic device (the first one found). Without a device, or when SDL's
/// haptic subsystem cannot start, every call quietly does nothing.
class SdlHaptics : public HapticsBackend {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Play(HapticPattern pattern) override;
    bool HasDevice() const { return device_ != nullptr; }

private:
    void Pulse(float strength, unsigned milliseconds);

    _SDL_Haptic* device_ = nullptr;
    bool ownsSubsystem_ = false;
};

}  // namespace engine
