#pragma once

#include <memory>

#include "engine/platform/HapticsBackend.h"

namespace engine {

/// The process-wide vibration service. Until a backend is installed every call does nothing.
class Haptics {
public:
    /// Installs the backend (null: none); the previous one is released.
    static void SetBackend(std::unique_ptr<HapticsBackend> backend);
    static HapticsBackend* Backend();
    static void Play(HapticPattern pattern);
};

}  // namespace engine
