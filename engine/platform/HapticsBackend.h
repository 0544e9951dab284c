#pragma once

#include "engine/platform/HapticPattern.h"

namespace engine {

/// Something that can play a vibration pattern (a phone's vibrator, a rumble pad, a test fake).
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    /// Starts the pattern and returns at once; a device that cannot vibrate does nothing.
    virtual void Play(HapticPattern pattern) = 0;
};

}  // namespace engine
